#include <gtest/gtest.h>

#include "platform/ui.h"
#include "selection_fixture.h"
#include "shell/play/symbol_box.h"

namespace tess::testing::symbol_box_test {
namespace {

using platform::headless::FormDriver;

TEST(InBoxTest, CodeZeroIsAnError) {
  SelectionWorld w;
  w.hp.ui.AnswerBox("InBox", platform::Answer::kOk);
  EXPECT_EQ(InBox(w.g, 0), 0);
  ASSERT_EQ(w.hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(w.hp.ui.Boxes()[0].box.text, "Error in InBox() !");
  EXPECT_EQ(w.hp.ui.Boxes()[0].box.icon, platform::Icon::kStop);
  EXPECT_EQ(w.hp.ui.LastForm("FORM5"), 0);
}

TEST(InBoxTest, NumberOfPlayers) {
  const struct {
    std::string typed;
    int32_t stored;
    bool refused;
  } cases[] = {
      {"5", 5, false}, {"10", 10, false}, {" 2 ", 2, false}, {"0", 11, true},
      {"-1", 11, true}, {"many", 11, true}, {"11", 11, true}, {"1", 1, true},
  };
  for (const auto& c : cases) {
    SelectionWorld w;
    w.g.ModeWord = "GETDATA";
    w.g.InfoText1 = "Number of players";
    w.g.InfoText2 = "How many?";
    w.hp.ui.OnForm("FORM5", [&c](FormDriver& f) {
      EXPECT_EQ(f.Text(kInBoxPrompt), "Number of players");
      EXPECT_EQ(f.Text(kInBoxText), "How many?");
      EXPECT_FALSE(f.Visible(kInBoxLookUp));
      f.Type(kInBoxEntry, c.typed);
      f.Click(kInBoxOk);
    });
    InBox(w.g, 2);
    EXPECT_EQ(w.g.NumPlayers, c.stored) << c.typed;
    EXPECT_EQ(w.g.DlgResult, c.refused ? "Cancel" : c.typed) << c.typed;
    EXPECT_EQ(w.Notices().size(), c.refused ? 1u : 0u) << c.typed;
    if (c.refused) {
      EXPECT_EQ(w.Notices()[0], "2 to 10 players only; please try again");
    }
    EXPECT_EQ(w.g.InBoxCode, 0);
  }
}

TEST(InBoxTest, PlayerCountFieldShowsTheCurrentCount) {
  const struct {
    int32_t players;
    std::string shown;
  } cases[] = {{7, "7"}, {2, "2"}, {10, "10"}, {11, "2"}, {0, "2"}};
  for (const auto& c : cases) {
    SelectionWorld w;
    w.g.Selected = 131;  // a selected company never fills this field
    w.g.NumPlayers = c.players;
    w.g.ModeWord = "GETDATA";
    std::string shown;
    w.hp.ui.OnForm("FORM5", [&shown](FormDriver& f) {
      shown = f.Text(kInBoxEntry);
      f.Click(kInBoxCancel);
    });
    InBox(w.g, 2);
    EXPECT_EQ(shown, c.shown) << c.players;
    EXPECT_EQ(w.g.NumPlayers, c.players) << "Cancel keeps the count";
  }
}

TEST(InBoxTest, WithoutItsModeWordTheBoxCountsTwoHigher) {
  // Code 1 without "CHANGESYM" shows the credit box but acts as box 3
  // afterwards: its answer, the pre-filled symbol, goes to the main window.
  SelectionWorld w;
  w.g.Selected = 131;
  w.g.SelectedName = "ACME STEEL";
  w.g.ModeWord = "";
  w.hp.ui.OnForm("FORM5", [](FormDriver& f) { f.Click(kInBoxOk); });
  InBox(w.g, 1);
  EXPECT_EQ(w.g.DlgResult, "ABC");
  EXPECT_EQ(w.Label(kSymbolBox), "ABC");
  EXPECT_EQ(w.g.Selected, 131);
}

TEST(InBoxTest, SymbolBoxTextsAndLookUp) {
  SelectionWorld w;
  w.g.ModeWord = "CHANGESYM";
  w.hp.ui.OnForm("FORM5", [](FormDriver& f) {
    EXPECT_EQ(f.Caption(), "Tessarine");
    EXPECT_EQ(f.Text(kInBoxPrompt), "Enter Stock Symbol:");
    EXPECT_EQ(f.Text(kInBoxText).rfind("The current 'selected company' is:  (None selected)\r\n\r\n"
                                       "Click on 'LOOKUP'",
                                       0),
              0u);
    EXPECT_EQ(f.Tooltip(kInBoxLookUp), "Find a company's symbol in the list of company names");
    f.Click(kInBoxLookUp);
  });
  w.hp.ui.OnForm("FORM7", [](FormDriver& f) {
    f.SelectText(360, "Bolt & Nut (XYZ)");
    f.Click(1);
  });
  InBox(w.g, 3);
  EXPECT_EQ(w.g.LookupCount, 4) << "three active entities, and the list's first line";
  EXPECT_EQ(w.g.Form5Open, 0);
  EXPECT_EQ(w.g.Selected, 200) << "the company chosen from the list is selected";
  EXPECT_EQ(w.Label(kSymbolBox), "XYZ");
}

struct CreditWorld : SelectionWorld {
  CreditWorld() {
    g.ModeWord = "CHANGESYM";
    g.CurrencySym = "$ ";
    g.MillionWord = "m";
    g.ExchRate = 1;
  }
  std::string Shown(int32_t n) {
    g.PendingPick = n;
    g.Selected = n;
    g.SelectedName = g.CorpName(n);
    std::string text;
    hp.ui.OnForm("FORM5", [&text](FormDriver& f) {
      EXPECT_FALSE(f.Visible(kInBoxEntry));
      EXPECT_EQ(f.Text(kInBoxPrompt), "'OK' to exit:");
      text = f.Text(kInBoxText);
      f.Click(kInBoxOk);
    });
    InBox(g, 1);
    return text;
  }
};

TEST(InBoxTest, CreditInformationOfACompany) {
  CreditWorld w;
  w.g.CreditLine(12) = 1;  // its bank has stopped lending
  const std::string text = w.Shown(131);
  EXPECT_EQ(text.rfind("ACME STEEL currently has a credit rating of " + w.g.RatingText + ".\r\n\r\n"
                       "Its interest rate on bank loans from Bank of Tessa (BNK) at present is: ",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("%.  Its line of credit is:  FROZEN.\r\n\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find(" unused"), std::string::npos);
}

TEST(InBoxTest, CreditInformationOfABank) {
  CreditWorld w;
  const std::string text = w.Shown(12);
  EXPECT_NE(text.find("The interest rate it must pay on interbank borrowings from other banks at "
                      "present is: "),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("line of credit"), std::string::npos);
}

}  // namespace
}  // namespace tess::testing::symbol_box_test
