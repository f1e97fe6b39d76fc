/*
 * Drives InBox, the dialog behind the credit, player-count and symbol boxes, through a headless
 * user interface. A test queues handlers for the forms and answers for the message boxes, then
 * calls InBox, which uses them up while its windows are showing; the game state is checked once it
 * returns. One handler serves one showing of a form, so a box that asks again needs a second.
 * ModeWord goes with the code passed in: "GETDATA" with 2, "CHANGESYM" with 1 and 3.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "selection_fixture.h"
#include "shell/play/symbol_box.h"

namespace tess::testing::symbol_box_test {
namespace {

using platform::headless::FormDriver;

// The error box is the sole window here: LastForm gives 0 because FORM5 was not shown.
TEST(InBoxTest, CodeZeroIsAnError) {
  SelectionWorld w;
  w.hp.ui.AnswerBox("InBox", platform::Answer::kOk);
  EXPECT_EQ(InBox(w.g, 0), 0);
  ASSERT_EQ(w.hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(w.hp.ui.Boxes()[0].box.text, "Error in InBox() !");
  EXPECT_EQ(w.hp.ui.Boxes()[0].box.icon, platform::Icon::kStop);
  EXPECT_EQ(w.hp.ui.LastForm("FORM5"), 0);
}

// A count from 2 to 10 is stored; anything else is told, what is wrong with
// it first when it is no whole number, and the box asks again.
TEST(InBoxTest, NumberOfPlayers) {
  const std::string again = "2 to 10 players only; please try again";
  const std::string beyond = " is beyond what the game can hold: a number may have at most 15 digits before its point. ";
  const std::string no_number = " is not a number: please type it in digits, such as 12 or 12.5. ";
  // A refusal's text is the reason, if there is one, followed by the range sentence. "11" is a
  // whole number and gets the range alone; "5.5" gets "is not a whole number" before it. An empty
  // entry also gets the range alone.
  const struct {
    std::string typed;
    std::string told;  // "" when stored at once
  } cases[] = {
      {"5", ""},
      {"10", ""},
      {" 2 ", ""},
      {"1", again},
      {"11", again},
      {"0", again},
      {"-3", again},
      {"", again},
      {"5.5", "\"5.5\" is not a whole number. " + again},
      {"2.5", "\"2.5\" is not a whole number. " + again},
      {"1,5",
       "\"1,5\" has a comma that does not separate thousands: please write a decimal point as a point, such as 1.5, "
       "and thousands as 1,200. " +
           again},
      {"1E+999", "\"1E+999\"" + beyond + again},
      {"1E+309", "\"1E+309\"" + beyond + again},
      {"-1E+999", "\"-1E+999\"" + beyond + again},
      // The field turns typing into capitals.
      {"-1e30", "\"-1E30\"" + beyond + again},
      {"nan", "\"NAN\"" + no_number + again},
      {"inf", "\"INF\"" + no_number + again},
      {"0x10", "\"0X10\"" + no_number + again},
      {"abc", "\"ABC\"" + no_number + again},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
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
    // Queued for refused entries alone, since a handler left over after an accepted one would fail
    // the UnusedScript check. The second showing starts from "2", not from the refused text.
    if (!c.told.empty()) {
      w.hp.ui.OnForm("FORM5", [](FormDriver& f) {
        EXPECT_EQ(f.Text(kInBoxPrompt), "Number of players");
        EXPECT_EQ(f.Text(kInBoxEntry), "2");
        f.Type(kInBoxEntry, "4");
        f.Click(kInBoxOk);
      });
    }
    InBox(w.g, 2);
    // stoi skips the leading blank and stops at the trailing one, so " 2 " is expected to store 2.
    // DlgResult, checked next, keeps the text as typed, blanks included.
    EXPECT_EQ(w.g.NumPlayers, c.told.empty() ? std::stoi(c.typed) : 4);
    EXPECT_EQ(w.g.DlgResult, c.told.empty() ? c.typed : "4");
    // Reason and range must arrive in a single notice, not in two.
    EXPECT_EQ(w.Notices(), c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
    EXPECT_TRUE(w.hp.ui.UnusedScript().empty());
    EXPECT_EQ(w.g.InBoxCode, 0);
  }
}

// Cancel after a refusal is a Cancel: the set-up reads "Cancel".
TEST(InBoxTest, CancelAfterARefusedCountCancels) {
  SelectionWorld w;
  w.g.ModeWord = "GETDATA";
  w.hp.ui.OnForm("FORM5", [](FormDriver& f) {
    f.Type(kInBoxEntry, "5.5");
    f.Click(kInBoxOk);
  });
  w.hp.ui.OnForm("FORM5", [](FormDriver& f) { f.Click(kInBoxCancel); });
  InBox(w.g, 2);
  EXPECT_EQ(w.g.DlgResult, "Cancel");
  // The one notice belongs to the refused "5.5"; the Cancel adds none.
  EXPECT_EQ(w.Notices().size(), 1u);
  EXPECT_TRUE(w.hp.ui.UnusedScript().empty());
}

// A count from 2 to 10 fills the field as it stands, and a count outside that range shows as 2: 10
// gives "10", while 11 and 0 give "2".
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
    // The "2" shown for a count out of range is display alone: after Cancel an 11 is still 11.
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
  // Nothing is typed, so the answer is what the box itself put in the entry field: ABC, the symbol
  // of company 131.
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
    // rfind with position 0 matches at the very start of the text or not at all, so a result of 0
    // means "starts with".
    EXPECT_EQ(f.Text(kInBoxText).rfind("The current 'selected company' is:  (None selected)\r\n\r\n"
                                       "Click on 'LOOKUP'",
                                       0),
              0u);
    EXPECT_EQ(f.Tooltip(kInBoxLookUp), "Find a company's symbol in the list of company names");
    f.Click(kInBoxLookUp);
  });
  // LOOKUP opens FORM7 from inside FORM5, so this handler has to be queued before InBox is called.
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

// Keeps ModeWord at "CHANGESYM" so that code 1 stays the credit box to the end, and sets the
// currency words and an exchange rate of 1 for the amounts in its text.
struct CreditWorld : SelectionWorld {
  CreditWorld() {
    g.ModeWord = "CHANGESYM";
    g.CurrencySym = "$ ";
    g.MillionWord = "m";
    g.ExchRate = 1;
  }
  // Makes company n the selected one, runs the credit box and returns its text. The handler fills
  // the local string during InBox, so the text is complete by the time it is returned. Each call
  // queues its own handler, and the box must show no entry field.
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
  // The index is the lending bank, 12, and not the borrower, 131.
  w.g.CreditLine(12) = 1;  // its bank has stopped lending
  const std::string text = w.Shown(131);
  // RatingText is read after the box has run. The interest rate is not pinned down: this check
  // ends just before the figure and the next one takes up at its percent sign.
  EXPECT_EQ(text.rfind("ACME STEEL currently has a credit rating of " + w.g.RatingText + ".\r\n\r\n"
                       "Its interest rate on bank loans from Bank of Tessa (BNK) at present is: ",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("%.  Its line of credit is:  FROZEN.\r\n\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find(" unused"), std::string::npos);
}

// A bank's text gives the interbank rate and leaves out the line of credit that a company's text
// ends on.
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
