// The rate and commodity outlook: five years of monthly history move the
// central bank, turn the commodity targets and bands, and write one outlook
// headline a call, each commodity's at most once a run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/news/news.h"
#include "market/economy.h"
#include "tests/engine/event_world.h"

namespace tess::testing::outlook_news_test {
namespace {

// These numbers are the second index of SP_LAST, HistHigh and HistLow. Corn has no constant here:
// the grain cases below fill only the wheat history and still expect the corn target to move.
constexpr int32_t kPrime = 1601, kGrowth = 1604, kCrude = 1606, kGold = 1607, kSilver = 1608, kWheat = 1609;

// A game in its third year (gold has no drift yet) whose monthly histories
// are all middling, and the prime rate's empty: no rate, commodity or growth
// figure has been high or low for long.
class OutlookWorld : public EventWorld {
 public:
  OutlookWorld() {
    g.Year = 2032;
    g.Quarter = 2;  // (year + quarter) MOD 4 = 2
    g.CentralBank = "Bank of Tessaly";
    // With this code the tightening headline names the bank in capitals. The easing test switches
    // to "USA" and expects "FED" instead.
    g.CurrencyCode = "EUR";
    g.SuppressPopupSetting = 1;
    Fill(kPrime, 0, 0, 0);
    Fill(kGrowth, 1, 1, 1);
    Fill(kCrude, 100, 100, 100);
    Fill(kGold, 1500, 1500, 1500);
    Fill(kSilver, 20, 20, 20);
    Fill(kWheat, 6, 6, 6);
    g.PrimeTarget = 6;
    g.FedRate = 5;
    g.MonetaryState = 1;
    g.GDPTarget = 2.5f;
    g.GDPRate = 2;
    // Oil is quoted at a hundredth of its history: 1 here against 100, 1.4 against 140 when dear,
    // 0.6 against 60 when cheap. The other commodities use the same scale for price and history.
    g.OilPrice = 1;
    g.OilTarget = 1;
    g.GoldPrice = 1500;
    g.GoldTarget = 1500;
    g.SilverPrice = 20;
    g.SilverTarget = 20;
    g.WheatPrice = g.CornPrice = 6;
    g.WheatTarget = g.CornTarget = 6;
  }

  // Every month 1..60 of series n: value, high and low.
  void Fill(int32_t n, double value, double high, double low, int from = 1, int to = 60) {
    for (int m = from; m <= to; ++m) {
      g.SP_LAST(m, n) = value;
      g.HistHigh(m, n) = high;
      g.HistLow(m, n) = low;
    }
  }
  // The target stays at 1, so a turn shows as a move from 1 to 0.77.
  void DearOil() {
    Fill(kCrude, 140, 150, 130);
    g.OilPrice = 1.4f;
  }
  // Unlike oil, the target is raised along with the price, so the turned value is reckoned from
  // 2500 and not from 1500.
  void DearGold() {
    Fill(kGold, 2500, 2600, 2400);
    g.GoldPrice = 2500;
    g.GoldTarget = 2500;
  }
  void Run() { OilPriceNews(g); }
};

TEST(OilPriceNewsTest, DoesNothingInEveryFourthQuarter) {
  OutlookWorld w;
  w.DearOil();
  // High rates join the dear oil so that the unchanged FedRate and OilTarget show the quarter
  // check holding back both parts.
  w.Fill(kPrime, 9, 9, 9);
  w.g.PrimeTarget = 9;
  w.g.Quarter = 3;  // 2032 + 3 = 2035, MOD 4 = 3
  w.Run();
  EXPECT_FLOAT_EQ(w.g.OilTarget, 1);
  EXPECT_FLOAT_EQ(w.g.FedRate, 5);
  EXPECT_FALSE(w.Posted());
}

TEST(OilPriceNewsTest, CrisesAndAMissingGoldHistoryKeepItQuiet) {
  // Each entry changes one thing in a world whose dear oil would otherwise turn the target to
  // 0.77.
  const std::function<void(OutlookWorld&)> cases[] = {
      [](OutlookWorld& w) { w.g.PANDEMIC = 2; },
      [](OutlookWorld& w) { w.g.OilCrisis = 2; },
      [](OutlookWorld& w) { w.g.SubprimeStage = 4; },
      [](OutlookWorld& w) { w.g.SP_LAST(48, kGold) = 0; },
  };
  for (const auto& quiet : cases) {
    OutlookWorld w;
    w.DearOil();
    quiet(w);
    w.Run();
    EXPECT_FLOAT_EQ(w.g.OilTarget, 1);
  }
}

TEST(OilPriceNewsTest, MonthsWithoutHistoryAreNotLow) {
  const struct {
    int first;  // the first month with history
    bool turns;
  } cases[] = {{1, true}, {40, false}};
  for (const auto& c : cases) {
    OutlookWorld w;
    // The constructor left 100 in every month. Without this clearing, months 1 to 39 of the second
    // case would be middling, and the test would not show that a zero month fails to count as low.
    w.Fill(kCrude, 0, 0, 0);
    w.Fill(kCrude, 60, 70, 50, c.first);
    w.g.OilPrice = 0.6f;
    w.Run();
    EXPECT_FLOAT_EQ(w.g.OilTarget, c.turns ? 1.3f : 1) << c.first;
  }
}

TEST(OilPriceNewsTest, LongDearOilTurnsTheTargetWithOneOfTheOutlookTexts) {
  // The seed may change the wording, but the target must reach 0.77 and the phrase must appear
  // whichever text is drawn.
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    OutlookWorld w;
    w.g.rng.Seed(seed);
    w.DearOil();
    w.Run();
    EXPECT_FLOAT_EQ(w.g.OilTarget, 0.77f);
    EXPECT_TRUE(Contains(w.Newest(), "high oil prices")) << w.Newest();
  }
}

TEST(OilPriceNewsTest, LongCheapOilSaysCheapOrLow) {
  // No single seed is tied to a wording; both must only turn up somewhere in the twenty runs. A
  // change in the order of random draws can shift which seed gives which.
  bool cheap = false, low = false;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    OutlookWorld w;
    w.g.rng.Seed(seed);
    w.Fill(kCrude, 60, 70, 50);
    w.g.OilPrice = 0.6f;
    w.Run();
    EXPECT_FLOAT_EQ(w.g.OilTarget, 1.3f);
    cheap = cheap || Contains(w.Newest(), "cheap oil prices");
    low = low || Contains(w.Newest(), "low oil prices");
  }
  EXPECT_TRUE(cheap && low);
}

TEST(OilPriceNewsTest, EachCommodityHeadlineComesOncePerRun) {
  OutlookWorld w;
  w.DearOil();
  w.Run();
  ASSERT_TRUE(Contains(w.Newest(), "oil prices"));
  w.Forget();
  // Without this reset, the 0.77 left by the first run would pass for a second turn.
  w.g.OilTarget = 1;
  w.Run();  // the target still turns, but the oil story is told
  EXPECT_FLOAT_EQ(w.g.OilTarget, 0.77f);
  EXPECT_FALSE(w.Posted());
  // Oil is still dear in this third run, but its story is told, so it no longer takes the text
  // ahead of gold.
  w.DearGold();  // the text is free for the next commodity
  w.Run();
  EXPECT_TRUE(Contains(w.Newest(), "high gold prices")) << w.Newest();
}

TEST(OilPriceNewsTest, TheDrawnTextServesOneCommodityPerCall) {
  OutlookWorld w;
  w.DearOil();
  w.DearGold();
  w.Fill(kWheat, 9, 10, 8);
  w.g.WheatPrice = 9;
  // Gold and wheat both qualify by themselves: examined, they would go to 2075 (2500 x 0.83) and
  // 5.1 (6 x 0.85), as in the table of the next test.
  w.Run();
  EXPECT_TRUE(Contains(w.Newest(), "oil prices"));
  EXPECT_FLOAT_EQ(w.g.GoldTarget, 2500);  // gold and grain were not examined
  EXPECT_FLOAT_EQ(w.g.WheatTarget, 6);
}

// A dear commodity has its target and floor lowered, a cheap one its target and ceiling raised.
// Dear silver, for example, goes from 20 to 15 with its floor from 12 to 8. Oil stays middling
// throughout, which leaves the headline to the commodity under test.
TEST(OilPriceNewsTest, MetalsAndGrainTurnTheirTargetsAndBands) {
  const struct {
    const char* name;
    std::function<void(OutlookWorld&)> setup;
    std::function<void(const GameState&)> check;
    const char* said;
  } cases[] = {
      {"dear gold",
       [](OutlookWorld& w) {
         w.DearGold();
         w.g.GoldFloor = 800;
       },
       [](const GameState& g) {
         EXPECT_FLOAT_EQ(g.GoldTarget, 2500 * 0.83f);
         EXPECT_FLOAT_EQ(g.GoldFloor, 500);
       },
       "high gold prices"},
      {"cheap gold",
       [](OutlookWorld& w) {
         w.Fill(kGold, 1000, 1100, 900);
         w.g.GoldPrice = 1000;
         w.g.GoldCeiling = 3000;
       },
       [](const GameState& g) {
         EXPECT_FLOAT_EQ(g.GoldTarget, 1800);
         EXPECT_FLOAT_EQ(g.GoldCeiling, 4200);
       },
       "low gold prices"},
      {"dear silver",
       [](OutlookWorld& w) {
         w.Fill(kSilver, 30, 32, 29);
         w.g.SilverPrice = 30;
         w.g.SilverFloor = 12;
       },
       [](const GameState& g) {
         EXPECT_FLOAT_EQ(g.SilverTarget, 15);
         EXPECT_FLOAT_EQ(g.SilverFloor, 8);
       },
       "high silver prices"},
      {"cheap silver",
       [](OutlookWorld& w) {
         w.Fill(kSilver, 12, 13, 11);
         w.g.SilverPrice = 12;
         w.g.SilverCeiling = 30;
       },
       [](const GameState& g) {
         EXPECT_FLOAT_EQ(g.SilverTarget, 20 * 1.32f);
         EXPECT_FLOAT_EQ(g.SilverCeiling, 45);
       },
       "low silver prices"},
      {"dear grain",
       [](OutlookWorld& w) {
         w.Fill(kWheat, 9, 10, 8);
         // CornPrice stays at 6, yet the corn target and floor are expected to move: the wheat
         // figures decide for both grains.
         w.g.WheatPrice = 9;
         w.g.WheatFloor = 3;
       },
       [](const GameState& g) {
         EXPECT_FLOAT_EQ(g.WheatTarget, 6 * 0.85f);
         EXPECT_FLOAT_EQ(g.CornTarget, 6 * 0.83f);
         EXPECT_FLOAT_EQ(g.WheatFloor, 1.7f);
         EXPECT_FLOAT_EQ(g.CornFloor, 1.8f);
       },
       "high grain prices"},
      {"cheap grain",
       [](OutlookWorld& w) {
         w.Fill(kWheat, 4, 4.5, 3.5);
         w.g.WheatPrice = 4;
         w.g.CornPrice = 4;
         w.g.WheatCeiling = 10;
       },
       [](const GameState& g) {
         EXPECT_FLOAT_EQ(g.WheatTarget, 7.2f);
         EXPECT_FLOAT_EQ(g.CornTarget, 7.2f);
         EXPECT_FLOAT_EQ(g.WheatCeiling, 14.7f);
         EXPECT_FLOAT_EQ(g.CornCeiling, 13.9f);
       },
       "low grain prices"},
  };
  for (const auto& c : cases) {
    OutlookWorld w;
    c.setup(w);
    w.Run();
    // Set before the check, so that a failure inside a case's lambda also reports which commodity
    // it was.
    SCOPED_TRACE(c.name);
    c.check(w.g);
    EXPECT_TRUE(Contains(w.Newest(), c.said)) << w.Newest();
  }
}

TEST(OilPriceNewsTest, TheRateHeadlineIsPostedBeforeTheCommodityPart) {
  int both = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    OutlookWorld w;
    w.g.rng.Seed(seed);
    w.g.CurrencyCode = "USA";
    w.Fill(kPrime, 10, 10.5, 9.5);  // rates high for five years
    w.g.PrimeTarget = 10;
    w.g.FedRate = 10;
    w.DearOil();
    w.Run();
    EXPECT_LT(w.g.FedRate, 7.01f);  // at least 0.5 and then 3 off
    // The state starts at 1 and reaches 0 only for some seeds. The others skip the headline
    // checks, though their FedRate has already been tested.
    if (w.g.MonetaryState != 0) continue;
    ++both;
    // Place 59 is one older than the newest headline, which proves the order: rate first, then
    // oil.
    EXPECT_EQ(w.g.Headlines(59), "FED MOVES TO EASE INTEREST RATES.");
    EXPECT_TRUE(Contains(w.Newest(), "oil prices")) << w.Newest();
    EXPECT_FLOAT_EQ(w.g.PrimeTarget, 9.5f);
  }
  // Keeps the loop from passing with its headline checks skipped; at least three of the sixty
  // seeds must reach them.
  EXPECT_GT(both, 2);
}

TEST(OilPriceNewsTest, RatesLowForLongBringTightening) {
  int signalled = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    OutlookWorld w;
    w.g.rng.Seed(seed);
    w.Fill(kPrime, 4, 4.5, 3.5);
    w.g.PrimeTarget = 4.5f;
    w.g.FedRate = 2;
    w.g.GDPRate = 3.6f;
    w.Run();
    // Tightening is expected for every seed; only the headline is left to chance. With the
    // commodities middling, no later story should displace it as the newest.
    EXPECT_EQ(w.g.MonetaryState, 2);
    EXPECT_GE(w.g.FedRate, 5.0f);
    if (w.Newest() == "BANK OF TESSALY SIGNALS TIGHTENING OF INTEREST RATES.") ++signalled;
  }
  EXPECT_GT(signalled, 2);
}

TEST(OilPriceNewsTest, LongStrongOrWeakGrowthMovesTheGrowthTargetAfterFourYears) {
  const struct {
    int32_t year;
    double growth;
    float target;
    float lo, hi;
  } cases[] = {{2035, 3, 5, 1, 4}, {2035, 0.2, 1, 2, 4}, {2032, 3, 5, 5, 5}};
  for (const auto& c : cases) {
    OutlookWorld w;
    w.g.Year = c.year;
    w.Fill(kGrowth, c.growth, c.growth, c.growth);
    w.g.GDPTarget = c.target;
    w.Run();
    EXPECT_GE(w.g.GDPTarget, c.lo) << c.year << " " << c.growth;
    EXPECT_LE(w.g.GDPTarget, c.hi) << c.year << " " << c.growth;
  }
}

TEST(OilPriceNewsTest, TheGrowthStepOfTheEconomyAsksForTheOutlook) {
  OutlookWorld w;
  w.DearOil();
  w.g.COCNT = 495;
  // Growth is put level with its target, 2 instead of 2.5. OilPriceNews is not called directly
  // here, so the oil turn must come through MoveToTarget.
  w.g.GDPTarget = w.g.GDPRate;
  MoveToTarget(w.g);
  EXPECT_FLOAT_EQ(w.g.OilTarget, 0.77f);
}

}  // namespace
}  // namespace tess::testing::outlook_news_test
