// The odd news of the new year (scenarios 41 to 76): the latch that lets
// one item through, the small chance of each draw, and the items with
// consequences, drawn through the real draw.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/scenario_world.h"

namespace tess::testing::odd_news_scenarios_test {

// Draws single scenarios in a prepared world and checks what each leaves behind: headlines, items
// and the figures it moves. Where an item is checked, its number is the scenario's less 40, so
// draw 45 shows item 5. Two marks steer the tests: ScenYears, the latch, is 0 while open and -1
// once shut, and ScenState(n) is 9 once n is used up. Shows reopens the latch before each try, so
// tests of the latch itself call Draw directly. A second world w gives a case fresh state.
class OddNewsTest : public ScenarioWorld {
 public:
  OddNewsTest() { g.Year = g.StartYear + 6; }

  // Draws n with the latch open until its item gets its chance (one draw in
  // seven); true when the item then showed.
  bool Shows(int32_t n) {
    // At one chance in seven, 120 misses in a row come up about once in 100 million, so false
    // means in practice that the item does not show, not bad luck.
    for (int run = 0; run < 120; ++run) {
      g.ScenYears = 0;
      Draw(n);
      // A nonzero state ends the tries whether or not the item showed. 70 and 75 leave the latch
      // at 0 when they show, so for them the item itself is looked for.
      if (g.ScenState(n) != 0) return g.ScenYears == -1 || ((n == 70 || n == 75) && AnyItem());
    }
    return false;
  }
};

namespace {

TEST_F(OddNewsTest, WithTheLatchOpenADrawShowsNothingSixTimesInSeven) {
  int shown = 0;
  // 700 draws at one in seven give 100 on average with a spread of about 9, so the bounds of 70
  // and 130 lie some three spreads out.
  for (int run = 0; run < 700; ++run) {
    windows.clear();
    g.ScenYears = 0;
    Draw(45);  // item 5: news only
    // A miss must end with state 0 even after an earlier hit left 9, as nothing in this loop
    // resets it.
    if (g.ScenYears == 0) {
      EXPECT_EQ(g.ScenState(45), 0);  // free for a later year
      EXPECT_FALSE(AnyItem());
      continue;
    }
    ++shown;
    EXPECT_EQ(g.ScenYears, -1);
    EXPECT_EQ(g.ScenState(45), 9);
    EXPECT_EQ(Item(5), "item 5 [] {} <>");
  }
  EXPECT_GT(shown, 70);
  EXPECT_LT(shown, 130);
}

TEST_F(OddNewsTest, AfterOneItemTheOthersAreUsedSilentlyUntil76Reopens) {
  // Shows leaves the latch at -1 and the loop below does not reopen it, so each n is spent without
  // a trace, 45 included.
  ASSERT_TRUE(Shows(45));
  for (int32_t n = 41; n <= 75; ++n) {
    windows.clear();
    Forget();
    Draw(n);
    EXPECT_EQ(g.ScenState(n), 9) << n;
    EXPECT_EQ(g.ScenYears, -1);
    EXPECT_FALSE(AnyItem()) << n;
    EXPECT_FALSE(Posted()) << n;
  }
  // 76 reopens the latch; mostly it puts itself back.
  g.PANDEMIC = 1;  // item 36 would only be news
  int reopened = 0;
  // Six in seven of 70 runs is 60 expected reopenings; asking for more than 50 leaves room for
  // chance.
  for (int run = 0; run < 70; ++run) {
    g.ScenYears = -1;
    Draw(76);
    if (g.ScenYears == 0) {
      ++reopened;
      EXPECT_EQ(g.ScenState(76), 0);
    } else {
      EXPECT_EQ(g.ScenYears, -1);
      EXPECT_TRUE(ItemShown(36));
    }
  }
  EXPECT_GT(reopened, 50);
}

TEST_F(OddNewsTest, ItemsWithinTheirYears) {
  // years counts from StartYear. Some rows sit on both sides of a limit: item 29 shows at 19 but
  // not at 18, item 1 at 4 but not at 3. An empty text on a row that shows leaves the wording
  // unchecked.
  const struct {
    int32_t item, years;
    const char* currency;
    bool shows;
    std::string text;
  } cases[] = {
      {29, 19, "SWI", true, "Tessarine"}, {29, 18, "SWI", false, ""}, {29, 25, "USA", false, ""},
      {3, 5, "USA", true, ""},            {3, 11, "USA", false, ""},  {1, 3, "USA", false, ""},
      {1, 4, "USA", true, ""},            {28, 7, "USA", true, " "},  {33, 10, "USA", false, ""},
  };
  for (const auto& c : cases) {
    OddNewsTest w;
    w.g.CurrencyCode = c.currency;
    w.g.Year = w.g.StartYear + c.years;
    EXPECT_EQ(w.Shows(40 + c.item), c.shows) << c.item << " " << c.years;
    if (c.shows && !c.text.empty()) {
      // rfind from position 0 is a starts-with test, so the rest of the item may vary.
      EXPECT_EQ(w.Item(c.item).rfind("item " + std::to_string(c.item) + " [" + c.text, 0), 0u) << w.Item(c.item);
    }
    if (!c.shows) {
      EXPECT_FALSE(w.Posted());
    }
  }
  OddNewsTest w;
  w.g.CurrencyCode = "SWI";
  w.g.Year = w.g.StartYear + 20;
  ASSERT_TRUE(w.Shows(69));
  EXPECT_EQ(w.Newest(), "Japanese authorities use harsh measures to quell stock market game cult.");
}

TEST_F(OddNewsTest, ThePostageItemOnlyIn2042And2043) {
  for (const int32_t year : {2041, 2042, 2043, 2044}) {
    OddNewsTest w;
    w.g.StartYear = 2030;
    w.g.Year = year;
    const bool shows = w.Shows(74);
    EXPECT_EQ(shows, year == 2042 || year == 2043) << year;
    if (shows) {
      EXPECT_EQ(w.Item(34), std::string("item 34 [") + (year == 2043 ? "298" : "286") + "] {} <>");
    }
  }
}

TEST_F(OddNewsTest, TheVirusItemDuringAPandemicIsOnlyNews) {
  g.PANDEMIC = 2;
  g.GDPTarget = 3;
  CountryCorp(600, 30, 0, 10);
  ASSERT_TRUE(Shows(76));
  EXPECT_EQ(g.PANDEMIC, 2);
  EXPECT_EQ(g.GDPTarget, 3);
  EXPECT_EQ(g.MktValue(600), 10);
  EXPECT_FALSE(Posted());
  // Without a pandemic, a new virus is reported.
  OddNewsTest w;
  w.g.GDPRate = 2;
  w.g.GDPTarget = 3;
  w.CountryCorp(600, 30, 0, 10);
  ASSERT_TRUE(w.Shows(76));
  // The new outbreak sets PANDEMIC below zero, and the value of 10 loses 0.8 %: 10 x 0.992 = 9.92.
  EXPECT_EQ(w.g.PANDEMIC, -2);
  EXPECT_EQ(w.g.GDPTarget, 0);
  EXPECT_NEAR(w.g.MktValue(600), 9.92, 1e-9);
  EXPECT_EQ(w.Newest(), "NEW LETHAL VIRUS OUTBREAK IN WUHAN, BUT IT'S UNDER CONTROL.");
}

TEST_F(OddNewsTest, TheKoreanWarsTightenMoney) {
  CountryCorp(600, 30, 27, 30);   // 3 x 30 = 90, and 0.2 x 100 of working capital
  g.WorkingCapital(600) = 100;
  CountryCorp(601, 30, 27, 20);
  g.WorkingCapital(601) = 40;     // 68: too small to be named
  g.PrimeTarget = 5;
  ASSERT_TRUE(Shows(71));
  EXPECT_TRUE(Listed("N. KOREA INVADES, OVERRUNS SOUTH KOREA, IN LIGHTNING ATTACK!"));
  EXPECT_TRUE(Listed("CHINA WARNS OF AID CUT-OFF, UNLESS N. KOREA WITHDRAWS TROOPS...."));
  EXPECT_EQ(Newest(), "C600 incurs massive losses, in N. Korean invasion of S. Korea.");
  EXPECT_EQ(g.PrimeTarget, 9);
  // 20 less 15 % is 17: the company too small to be named still takes the fall.
  EXPECT_NEAR(g.MktValue(601), 17, 1e-9);  // the country's crisis
  // The code stands: the draw gives 92.
  OddNewsTest w;
  w.g.PrimeTarget = 5;
  int32_t code = 0;
  // Shows drops the value that Draw returns, so this loop repeats its tries and keeps the code.
  for (int run = 0; run < 120 && code == 0; ++run) {
    w.g.ScenYears = 0;
    code = w.Draw(72);
  }
  EXPECT_EQ(code, 92);
  EXPECT_EQ(w.Newest(), "MILLIONS DEAD IN JAPAN FROM N. KOREAN NUCLEAR SNEAK ATTACK!");
}

TEST_F(OddNewsTest, TheAsbestosAndPipelineItemsLeaveTheLatchOpen) {
  Corp(200, 30, "ASB");
  for (int32_t c = 181; c <= 240; ++c) {
    g.ST(c) = 1;
    g.Sym(c) = "A" + std::to_string(c);
  }
  bool shown = false;
  // The latch is not reopened between tries, so a miss that shut it would let 70 be used up
  // silently and the item would not appear.
  for (int run = 0; run < 120 && !shown; ++run) {
    Draw(70);
    shown = ItemShown(30);
  }
  ASSERT_TRUE(shown);
  EXPECT_EQ(g.ScenYears, 0);
  EXPECT_EQ(g.ScenState(70), 9);
  ASSERT_LT(g.AsbestosCorp, 0);
  // AsbestosCorp holds the company's number negated: -181 stands for A181.
  EXPECT_EQ(Newest(), "A" + std::to_string(-g.AsbestosCorp) + " targeted in new asbestos liability litigation.");

  OddNewsTest w;
  w.g.OilTarget = 1.5f;
  w.g.OilPrice = 1;
  shown = false;
  for (int run = 0; run < 120 && !shown; ++run) {
    w.Draw(75);
    shown = w.ItemShown(35);
  }
  ASSERT_TRUE(shown);
  EXPECT_EQ(w.g.ScenYears, 0);
  // This is a single cut of 6 % however many misses came first, so a miss must leave the price
  // alone. The target takes a drawn factor and lands between 1.155 and 1.305.
  EXPECT_NEAR(w.g.OilPrice, 0.94, 1e-6);
  EXPECT_GE(w.g.OilTarget, 1.5 * 0.77 - 1e-6);
  EXPECT_LE(w.g.OilTarget, 1.5 * 0.87 + 1e-6);
}

TEST_F(OddNewsTest, AVirusAttackCostsABankSixTimesItsValue) {
  Corp(12, 1, "BNK", 10);  // quarter 1: bank 12
  g.Cash(12) = 100;
  ASSERT_TRUE(Shows(63));
  // 6 x 10 = 60 leaves 100 - 60 = 40 in cash, and XORD books the same 60 as a loss.
  EXPECT_EQ(g.Cash(12), 40);
  EXPECT_EQ(g.XORD(12), -60);
  EXPECT_EQ(Newest(), "BNK incurs huge losses from computer virus attack.");
}

}  // namespace
}  // namespace tess::testing::odd_news_scenarios_test
