#include <gtest/gtest.h>

#include "clock_fixture.h"
#include "platform/ui.h"
#include "shell/play/headlines.h"

namespace tess::testing::headlines_test {
namespace {

// Company 200 is selected, so a headline with 200 as its subject normally pops up; PopUps counts
// the notices shown so far.
struct News : ClockWorld {
  News() {
    StartGame();
    g.Selected = 200;
  }
  void Post(const std::string& text, int32_t first = 0, int32_t second = 0) {
    g.Headline = text;
    AddNews(g, first, second);
  }
  size_t PopUps() const { return hp.processes.Notices().size(); }
};

// Leading blanks go, double quotes become single ones and a bar becomes a space. A period is added
// unless the text already ends in a closing mark, which includes an exclamation mark, a bracket or
// a quote.
TEST(AddNewsTest, CleansTheText) {
  const struct {
    std::string raw, posted;
  } cases[] = {
      {"Oil rises", "Oil rises."},
      {"  Oil rises 3", "Oil rises 3."},
      {"Market ends!", "Market ends!"},
      {"Rates up (x)", "Rates up (x)"},
      {"Is it?", "Is it?"},
      {"Acme \"Best\" Corp|Ltd", "Acme 'Best' Corp Ltd."},
      {"Ends with a quote \"", "Ends with a quote '"},
  };
  for (const auto& c : cases) {
    News w;
    w.Post(c.raw);
    EXPECT_EQ(w.g.Headlines(60), c.posted) << c.raw;
    EXPECT_EQ(w.g.Headline, "");
    EXPECT_EQ(w.g.LastNewsTick, w.g.COCNT);
  }
}

// The comparison uses the cleaned text and reaches past the newest line: "Acme doubles." is found
// at 59 behind "Other news.". The repeat is not moved up to 60, and the pending text is still
// cleared.
TEST(AddNewsTest, DuplicatesAreDroppedWithoutPopUp) {
  News w;
  w.Post("Acme doubles", 200);
  ASSERT_EQ(w.PopUps(), 1u);
  EXPECT_EQ(w.hp.processes.Notices()[0], "Acme doubles.");
  w.Post("Other news");
  w.Post("Acme doubles.", 200);  // the same text once cleaned
  EXPECT_EQ(w.PopUps(), 1u);
  EXPECT_EQ(w.g.Headlines(59), "Acme doubles.");
  EXPECT_EQ(w.g.Headlines(60), "Other news.");
  EXPECT_EQ(w.g.Headline, "");
}

TEST(AddNewsTest, RawTextEqualToTheNewestReturnsAtOnce) {
  News w;
  w.Post("Old news.");
  w.g.LastNewsTick = 0;
  w.Post("Old news.", 200);
  EXPECT_EQ(w.g.Headline, "Old news.");
  EXPECT_EQ(w.g.NothingPosted, "Y");
  EXPECT_EQ(w.g.LastNewsTick, 0);
  EXPECT_EQ(w.PopUps(), 0u);
  w.g.Headline.clear();
  AddNews(w.g, 0, 0);  // nothing pending
  EXPECT_EQ(w.g.NothingPosted, "Y");
}

TEST(AddNewsTest, PopUpForNewsThatConcernsTheHuman) {
  const struct {
    std::string name;
    int32_t first, second;
    std::string mode;
    int32_t player, suppress;
    bool pops;
  } cases[] = {
      {"selected company", 200, 0, "", 1, 0, true},
      {"pop-ups suppressed", 200, 0, "", 1, 1, false},
      {"company held by a human not at the screen", 400, 0, "", 2, 0, false},
      {"unrelated company", 300, 0, "", 1, 0, false},
      {"the human player", 1, 0, "", 1, 0, true},
      {"held company as second subject", 300, 400, "", 1, 0, true},
      {"held company during AUTO", 400, 0, "AUTO", 1, 0, false},
      {"selected company during AUTO", 200, 0, "AUTO", 1, 0, true},
      {"human player during AUTO", 1, 300, "AUTO", 1, 0, true},
      {"company first, human second, AUTO", 300, 1, "AUTO", 1, 0, false},
      {"no subject", 0, 0, "", 1, 0, false},
  };
  for (const auto& c : cases) {
    News w;
    // Slot 0 holds the number of slots in use, so it must be set for the holding in slot 1 to
    // count.
    w.g.HoldCorp(0, 1) = 1;  // player 1 holds company 400
    w.g.HoldCorp(1, 1) = 400;
    w.g.HoldShares(1, 1) = 100;
    w.g.ModeWord = c.mode;
    w.g.PLAYER = c.player;
    w.g.SuppressPopupSetting = c.suppress;
    w.Post("News about " + c.name, c.first, c.second);
    EXPECT_EQ(w.PopUps(), c.pops ? 1u : 0u) << c.name;
    EXPECT_EQ(w.g.Headlines(60), "News about " + c.name + ".") << c.name;
  }
}

TEST(NewsListTest, StartLinesAndRefresh) {
  News w;
  w.g.CurrencyCode = "USA";
  w.g.NextCurrency = "EUR";
  InitNewsLines(w.g);
  EXPECT_EQ(w.g.Headlines(59),
            " the selected currency (EUR). (Saved games use the currency that was selected");
  // With no next currency chosen, the text falls back to the current one, USA.
  w.g.NextCurrency.clear();
  InitNewsLines(w.g);
  EXPECT_EQ(w.g.Headlines(57),
            " Click on File / New Game or File / Open Saved Game to start/resume game....");
  EXPECT_EQ(w.g.Headlines(59),
            " the selected currency (USA). (Saved games use the currency that was selected");
  RefreshNewsList(w.g);
  w.Post("Fresh");
  RefreshNewsList(w.g);
  const std::vector<std::string> expected = {
      " BEFORE you start a new game, click on Settings / Reselect Currency to change",
      " the selected currency (USA). (Saved games use the currency that was selected", " for that game.)",
      "Fresh."};
  EXPECT_EQ(w.hp.ui.Driver(w.g.hForm1).Items(kNewsList), expected);
}

// The last start line sends the player to the Single Screen entry only when
// the menu has it, with the other edition in the program folder.
TEST(NewsListTest, StartLinesNameTheSingleScreenEntryOnlyWhenItExists) {
  for (const bool other_edition : {false, true}) {
    News w;
    if (other_edition) w.dir.Write("trader");
    InitNewsLines(w.g);
    EXPECT_EQ(w.g.Headlines(60),
              other_edition ? " for that game.) Game Options / Single Screen Version changes screen size."
                            : " for that game.)");
  }
}

// The list keeps 60 lines: 59 fillers push the first headline from 60 down to 1, and one more
// drops it. The fillers are numbered because equal texts would be dropped as repeats and move
// nothing.
TEST(HeadlineListedTest, FindsAPartUntilItScrollsOut) {
  News w;
  w.Post("Acme Widgets wins a patent suit");
  EXPECT_EQ(HeadlineListed(w.g, "Widgets wins"), 1);
  EXPECT_EQ(HeadlineListed(w.g, "Gadgets"), 0);
  for (int i = 0; i < 59; ++i) w.Post("Filler " + std::to_string(i));
  EXPECT_EQ(HeadlineListed(w.g, "Widgets wins"), 1);
  w.Post("One more");
  EXPECT_EQ(HeadlineListed(w.g, "Widgets wins"), 0);
}

}  // namespace
}  // namespace tess::testing::headlines_test
