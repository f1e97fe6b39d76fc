/*
 * Checks how an entry becomes the selected company. FindSym turns text into a company number in
 * PendingPick, or into a notice and 0; SymChanged then makes PendingPick the selection and
 * refreshes the names, labels and buttons that depend on it. ChangeSelectedCompany puts the dialog
 * in front of that path, either the FORM5 symbol box or the list of the player's own companies.
 * PendingPick is therefore the link between the steps and must be set before SymChanged is called
 * directly.
 */
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "selection_fixture.h"
#include "shell/play/selection.h"
#include "shell/play/symbol_box.h"

namespace tess::testing::selection_test {
namespace {

using platform::headless::FormDriver;

// A pick of 0 with no notice is an entry dropped in silence: "cancel" in any letter case, nothing,
// "N/A" or the list's placeholder. Other failures give exactly one notice. Blanks around a symbol
// are ignored, and a company may be named by number or symbol. For the dormant company the two
// ways differ in wording, so both are listed.
TEST(FindSymTest, WhatAnEntryNames) {
  const struct {
    std::string entry;
    int32_t pick;
    std::string input, notice;
  } cases[] = {
      {"12", 12, "BNK", ""},
      {" ABC ", 131, "ABC", ""},
      {"131", 131, "ABC", ""},
      // Symbols match exactly, letter case included.
      {"abc", 0, "", "Invalid entry! No company can be found with the stock symbol abc"},
      // The player's own number is looked up as a symbol.
      {"1", 0, "", "Invalid entry! No company can be found with the stock symbol 1"},
      {"cancel", 0, "", ""},
      {"CaNcEl", 0, "", ""},
      {"", 0, "", ""},
      {"N/A", 0, "", ""},
      {"...Select Company from List...", 0, "", ""},
      {"3", 0, "", "Invalid entry: You are not allowed to access the data of Player # 3 (Cora Cole)"},
      {"4", 0, "", "Dan Dune has gone broke, and now sleeps on the sidewalk, near the Stock Exchange."},
      {"140", 0, "", "Gone Co has been liquidated, and no longer exists."},
      {"GON", 0, "", "Gone Co has been liquidated, and no longer exists."},
      {"150", 0, "",
       "Dormant Co is a dormant 'shell' corporation, which has not (yet) been activated in the "
       "current game"},
      {"DRM", 0, "",
       "Dormant Co is a dormant 'shell' corporation, which has not been activated in the current "
       "game, and has not issued shares or obtained any assets"},
  };
  for (const auto& c : cases) {
    SelectionWorld w;
    // Stale values, so that the rows which name nothing prove that both cells are cleared.
    w.g.PendingPick = 99;
    w.g.SymText = "old";
    // The result is 0 whether or not a company was found; the outcome has to be read from
    // PendingPick.
    EXPECT_EQ(FindSym(w.g, c.entry), 0);
    EXPECT_EQ(w.g.PendingPick, c.pick) << c.entry;
    EXPECT_EQ(w.g.InputText, c.input) << c.entry;
    EXPECT_EQ(w.g.SymText, c.pick ? w.g.CorpName(c.pick) : "") << c.entry;
    if (c.notice.empty()) {
      EXPECT_TRUE(w.Notices().empty()) << c.entry;
    } else {
      ASSERT_EQ(w.Notices().size(), 1u) << c.entry;
      EXPECT_EQ(w.Notices()[0], c.notice);
    }
    EXPECT_EQ(w.g.Selected, 0) << "FindSym never selects";
  }
}

// During a game "3" is refused, but with NoGame "Y" it makes that player the current one. A player
// who has gone broke is still not switched to: PLAYER stays 1, and a message box follows the
// notice.
TEST(FindSymTest, AfterTheGameAnotherPlayerCanBeLookedAt) {
  SelectionWorld w;
  w.g.NoGame = "Y";
  FindSym(w.g, "3");
  EXPECT_EQ(w.g.PLAYER, 3);
  EXPECT_EQ(w.g.ActivePlayer, 3);
  EXPECT_EQ(w.g.ActivePlayerName, "Cora Cole");
  EXPECT_EQ(w.Label(kPlayerLabel), " Player:  Cora Cole");

  // A second world, because the first has already changed its current player.
  SelectionWorld out;
  out.g.NoGame = "Y";
  out.hp.ui.AnswerBox("FINANCIAL SITUATION", platform::Answer::kOk);
  FindSym(out.g, "4");
  EXPECT_EQ(out.g.PLAYER, 1);
  ASSERT_EQ(out.Notices().size(), 1u);
  EXPECT_EQ(out.Notices()[0], "Dan Dune has gone broke, and now sleeps on the sidewalk, near the Stock Exchange.");
  const auto& box = out.hp.ui.Boxes().at(0).box;
  EXPECT_EQ(box.caption, "Financial Obituary");
  EXPECT_EQ(box.text,
            "FINANCIAL SITUATION for DAN DUNE:\r\n\r\nDestitute. Broke. Homeless. Bitter. "
            "\r\n\r\nRiches to rags, in one generation. Pitiful....");
}

// Two companies are selected in a row so that there is a previous one: 131 moves to LastCorp when
// 200 takes over.
TEST(SymChangedTest, TheNewCompanyAndEverythingThatFollowsIt) {
  SelectionWorld w;
  w.g.PendingPick = 131;
  SymChanged(w.g);
  w.g.PendingPick = 200;
  SymChanged(w.g);
  EXPECT_EQ(w.g.Selected, 200);
  EXPECT_EQ(w.g.SelectedName, "Bolt & Nut");
  EXPECT_EQ(w.g.LastCorp, 131);
  EXPECT_EQ(w.g.PlayerSelected(1), 200);
  EXPECT_EQ(w.g.SelectedInd, 7);
  EXPECT_EQ(w.g.PendingPick, 200);
  // The ampersand marks the access key, and the button offers the previous company by its symbol.
  EXPECT_EQ(w.hp.ui.GetText(w.g.hForm1, kSelectLastButton), "Se&lect ABC");
  // An ampersand in a name is doubled for the label, where a single one would be taken as an
  // access key mark. SelectedName keeps it single.
  EXPECT_EQ(w.Label(kStockLabel), " Stock:  Bolt && Nut");
  EXPECT_EQ(w.Label(kSymbolBox), "XYZ");
  EXPECT_FALSE(w.g.RatingLine.empty());
  EXPECT_EQ(w.Label(kPriceLabel), w.g.RatingLine);
  EXPECT_TRUE(w.Enabled(kChangeButton));
}

TEST(SymChangedTest, SelectingTheSelectedCompanyChangesNothing) {
  SelectionWorld w;
  w.g.PendingPick = 131;
  SymChanged(w.g);
  // LastCorp and the label text serve as markers: a second full pass for 131 would overwrite both.
  // A PendingPick of 0 must leave them alone too.
  w.g.LastCorp = 12;
  w.hp.ui.SetText(w.g.hForm1, kStockLabel, "untouched");
  SymChanged(w.g);
  w.g.PendingPick = 0;
  SymChanged(w.g);
  EXPECT_EQ(w.g.Selected, 131);
  EXPECT_EQ(w.g.LastCorp, 12);
  EXPECT_EQ(w.Label(kStockLabel), "untouched");
}

// Adding needs both the setting and a game in progress; each of the last two rows removes one of
// them.
TEST(SymChangedTest, AutoAddToTheWatchListOnlyDuringAGame) {
  const struct {
    int32_t auto_add;
    std::string no_game;
    bool added;
  } cases[] = {{1, "N", true}, {0, "N", false}, {1, "Y", false}};
  for (const auto& c : cases) {
    SelectionWorld w;
    w.g.AutoAddSetting = c.auto_add;
    w.g.NoGame = c.no_game;
    w.g.PendingPick = 131;
    SymChanged(w.g);
    EXPECT_EQ(w.g.WatchCorp(1, w.g.PLAYER) == 131, c.added) << c.auto_add << c.no_game;
  }
}

// FindSym matches letter case exactly, yet "abc" selects ABC here: the box passes the entry on in
// capitals, as DlgResult shows.
TEST(ChangeSelectedCompanyTest, SymbolBoxSelectsWhatIsTyped) {
  SelectionWorld w;
  w.g.PendingPick = 200;
  SymChanged(w.g);
  w.g.TickerOn = 1;
  w.hp.ui.OnForm("FORM5", [](FormDriver& f) {
    EXPECT_EQ(f.Caption(), "CHANGE SELECTED COMPANY");
    EXPECT_EQ(f.Text(kInBoxEntry), "") << "a company is selected, yet the field stays empty";
    f.Type(kInBoxEntry, "abc");
    f.Click(kInBoxOk);
  });
  ChangeSelectedCompany(w.g, 3);
  EXPECT_EQ(w.g.Selected, 131);
  EXPECT_EQ(w.g.LastCorp, 200);
  EXPECT_EQ(w.g.DlgResult, "ABC");
  EXPECT_EQ(w.Label(kStockLabel), " Stock:  ACME STEEL");
  EXPECT_EQ(w.Label(kSymbolBox), "ABC");
  EXPECT_EQ(w.g.TickerState, "RUN");
  EXPECT_EQ(w.g.InfoText3, "");
  EXPECT_EQ(w.g.Form5Open, 0);
}

// Cancel discards the typed "ABC" and sets PendingPick to 0, which SymChanged treats as no change,
// so 200 stays selected.
TEST(ChangeSelectedCompanyTest, CancelLeavesTheSelection) {
  SelectionWorld w;
  w.g.PendingPick = 200;
  SymChanged(w.g);
  w.hp.ui.OnForm("FORM5", [](FormDriver& f) {
    f.Type(kInBoxEntry, "ABC");
    f.Click(kInBoxCancel);
  });
  ChangeSelectedCompany(w.g, 3);
  EXPECT_EQ(w.g.Selected, 200);
  EXPECT_EQ(w.g.PendingPick, 0);
  EXPECT_EQ(w.g.DlgResult, "Cancel");
  EXPECT_EQ(w.g.InputText, "");
}

// The box's failed entry gives the same notice as FindSym does, and with nothing selected before,
// the symbol label stays empty.
TEST(ChangeSelectedCompanyTest, UnknownSymbolSelectsNothing) {
  SelectionWorld w;
  w.hp.ui.OnForm("FORM5", [](FormDriver& f) {
    f.Type(kInBoxEntry, "QQQ");
    f.Click(kInBoxOk);
  });
  ChangeSelectedCompany(w.g, 3);
  EXPECT_EQ(w.g.Selected, 0);
  EXPECT_EQ(w.g.PendingPick, 0);
  EXPECT_EQ(w.Label(kSymbolBox), "");
  ASSERT_EQ(w.Notices().size(), 1u);
  EXPECT_EQ(w.Notices()[0], "Invalid entry! No company can be found with the stock symbol QQQ");
}

TEST(ChangeSelectedCompanyTest, OwnCompaniesListForModeTwo) {
  SelectionWorld w;
  ChangeSelectedCompany(w.g, 2);
  // Ann holds nothing, so her list of companies says so.
  ASSERT_FALSE(w.Notices().empty());
  EXPECT_EQ(w.Notices()[0],
            "You don't currently own (or have short positions in) any stocks, options, or convertible bonds");
  // Only the start of the prompt is compared.
  EXPECT_EQ(w.g.InfoText2.rfind("Enter the stock symbol of the company which you wish", 0), 0u);
  EXPECT_EQ(w.g.Selected, 0);
}

}  // namespace
}  // namespace tess::testing::selection_test
