// The market cycle and the central bank's answer to it, the streak reversals
// and their follow-up moves, the turnaround news of chronic loss makers and
// the welcome notice of a new game.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/entity_ranges.h"
#include "engine/scenarios/market_cycle.h"
#include "shell/clock.h"
#include "shell/play/ticker.h"
#include "tests/engine/event_world.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::testing::market_cycle_test {
namespace {

// Puts small worlds into a chosen state, runs one step of the market cycle, the reversals, the
// turnaround news or the welcome notice, and compares the cells it leaves. Many steps first make a
// random draw, so the tests repeat over several seeds, skip the runs in which nothing happened and
// often require a minimum number that did. The worlds build on each other: CycleWorld supplies
// calm values, and the reversal and turnaround worlds add their companies to it. The welcome tests
// run a whole tick burst as well as the notice alone.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A game of 2030 to 2060 in its fourth year, with the economy and the
// policy cells at ordinary values and two companies that a price sweep
// always reaches (799 and 800).
class CycleWorld : public EventWorld {
 public:
  CycleWorld() {
    g.EndYear = 2060;
    g.Year = 2033;
    g.Quarter = 2;
    g.IndexStart = 5000;
    g.StockIndex = 5000;
    g.IndexRatio = 1;
    g.EconFactor = 1;
    g.MarketLevel = 1;
    g.FedRate = 3;
    g.PrimeTarget = 5;
    g.GDPTarget = 5;
    g.MonetaryState = 1;
    // The test that wants a company founded has to lower this first.
    g.ActiveCorps = 2000;  // no room for a new company
    g.CentralBank = "Federal Reserve";
    Corp(799, 5, "LOW", 10);
    Corp(800, 5, "HIGH", 10);
  }

  // The channel of this quarter: floor and ceiling for f1 and f2.
  double Channel(double f) const {
    // Counts the quarters since the start of the game. In the second quarter of 2033 that is 4 x 3
    // + 1 = 13, so a factor of 1.02178 puts the ceiling near 6,620.
    const int q = 4 * (g.Year - g.StartYear) + g.Quarter - 1;
    return g.IndexStart * std::pow(f, q);
  }
  // The four fields are the first and last year of the bear period, then those of the bull period.
  // 2033 lies in the second pair here, in the first pair for BearYear and in neither for
  // PlainYear.
  void BullYear() { g.MarketCycleYears = "2040|2042|2032|2035"; }
  void BearYear() { g.MarketCycleYears = "2032|2035|2040|2044"; }
  void PlainYear() { g.MarketCycleYears = "2040|2042|2046|2050"; }

  // Runs the cycle step at COCNT 301; false when its one-in-two draw let
  // the quarter pass.
  bool CycleStep() {
    // Whether the step ran is read from its effects, which works only while EconFactor starts at
    // 1. A step inside the channel changes neither cell and also returns false, so the test for
    // that case watches IndAdjust instead.
    const float gdp = g.GDPTarget;
    g.COCNT = 301;
    MonetaryNews(g);
    return g.GDPTarget != gdp || g.EconFactor != 1;
  }
};

// ---- MonetaryNews ----

TEST(MonetaryNewsTest, AStorylineHoldsTheCycleStill) {
  const std::function<void(GameState&)> storylines[] = {
      [](GameState& s) { s.OilCrisisLevel = 1; },
      [](GameState& s) { s.SubprimeStage = 3; },
      [](GameState& s) { s.ScenarioState = 101; },
      [](GameState& s) { s.PANDEMIC = 1; },
  };
  for (const auto& start : storylines) {
    // One seed would prove little, since the one-in-two draw alone could leave everything
    // unchanged. Six in a row do so by chance only once in 64.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      CycleWorld w;
      w.g.rng.Seed(seed);
      w.g.StockIndex = 50000;  // far above any channel
      w.g.Year = 2040;
      w.g.MarketCycleYears = "";
      start(w.g);
      EXPECT_FALSE(w.CycleStep());
      EXPECT_EQ(w.g.MarketCycleYears, "");
      EXPECT_EQ(w.g.StoryStep, 0);
      EXPECT_EQ(w.g.FedRate, 3);
      EXPECT_EQ(w.g.IndexRatio, 1);
      EXPECT_EQ(w.g.PricePremium(800), 0);
    }
  }
}

TEST(MonetaryNewsTest, AGameOfFourteenYearsNeverDrawsACycle) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    CycleWorld w;
    w.g.rng.Seed(seed);
    // One year below the shortest game for which the next test looks for a cycle.
    w.g.EndYear = w.g.StartYear + 14;
    EXPECT_EQ(DrawMarketCycle(w.g), "");
    w.CycleStep();
    EXPECT_EQ(w.g.MarketCycleYears, "");
  }
}

TEST(MonetaryNewsTest, ADrawnCycleHasABearAndALaterOrEarlierBullPeriodInsideTheGame) {
  int drawn = 0;
  for (int32_t years : {15, 20, 30, 50, 80}) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      CycleWorld w;
      w.g.rng.Seed(seed);
      w.g.EndYear = w.g.StartYear + years;
      const std::string c = DrawMarketCycle(w.g);
      // A long game may also go without a cycle. The count of drawn ones, checked at the end,
      // keeps the test from passing on empty results alone.
      if (c.empty()) continue;
      ++drawn;
      // ParseField is asked for fields 1 to 4, and the array uses the same numbers, so y[0] stays
      // unset and must not be read.
      int32_t y[5];
      for (int k = 1; k <= 4; ++k) y[k] = static_cast<int32_t>(text::Val(text::ParseField(c, "|", k)));
      // In a game of 80 years the bear period must still begin within the first 50.
      const int32_t span = std::min(years, 50);
      EXPECT_GE(y[1], w.g.StartYear + 1) << c;
      EXPECT_LE(y[1], w.g.StartYear + span) << c;
      EXPECT_GE(y[2], y[1]) << c;
      EXPECT_LE(y[2] - y[1], 4) << c;
      // The bull period spans at least three years from first to last, while the bear period may
      // begin and end in the same year.
      EXPECT_GT(y[4], y[3] + 2) << c;
      EXPECT_TRUE(y[3] > y[2] || y[4] < y[1]) << c;  // the periods never overlap
    }
  }
  EXPECT_GT(drawn, 20);
}

TEST(MonetaryNewsTest, TheFirstCycleStepOfALongGameDrawsTheCycle) {
  bool drawn = false;
  // Two draws must succeed, the step's own and that of the cycle, so many seeds are tried and one
  // success is enough.
  for (uint32_t seed = 1; seed <= 80 && !drawn; ++seed) {
    CycleWorld w;
    w.g.rng.Seed(seed);
    w.CycleStep();
    drawn = !w.g.MarketCycleYears.empty();
  }
  EXPECT_TRUE(drawn);
}

// Just above the ceiling of a bull year the economy is not cooled, yet the
// restraint of growth and rates goes on; a plain year cools it.
TEST(MonetaryNewsTest, JustAboveTheChannelABullYearIsNotCooled) {
  const struct {
    const char* name;
    void (CycleWorld::*year)();
    double econ;
    int32_t adjust;
    float fed;
  } cases[] = {
      {"bull", &CycleWorld::BullYear, 1.0, 0, 3.7f},
      {"plain", &CycleWorld::PlainYear, 0.5, 1, 3.95f},  // the cooling adds a quarter point
  };
  for (const auto& c : cases) {
    int ran = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      CycleWorld w;
      w.g.rng.Seed(seed);
      (w.*c.year)();
      // One percent above the plain ceiling, about 6,680 against 6,620. The same index must count
      // as too hot in a plain year and as tolerable in a bull year.
      w.g.StockIndex = w.Channel(1.02178) * 1.01;
      if (!w.CycleStep()) continue;
      ++ran;
      SCOPED_TRACE(c.name);
      EXPECT_DOUBLE_EQ(w.g.EconFactor, c.econ);
      EXPECT_EQ(w.g.IndAdjust, c.adjust);
      // The market level takes half of the economy's change: a factor of 0.5 gives 1 + 0.5 x (0.5
      // - 1) = 0.75.
      EXPECT_FLOAT_EQ(w.g.MarketLevel, static_cast<float>(1 + 0.5 * (c.econ - 1)));
      EXPECT_FLOAT_EQ(w.g.GDPTarget, 4);  // restraint: the growth target loses a point
      EXPECT_NEAR(w.g.FedRate, c.fed, 1e-5);  // and the policy rate rises by 0.7
      EXPECT_EQ(w.g.TARG(5), 0);
    }
    // Runs in which the quarter passed were skipped, so this makes sure that the checks above were
    // reached at least three times.
    EXPECT_GT(ran, 2) << c.name;
  }
}

// A hot market with room for more companies founds one in the best rated
// industry with spare capacity, unless company creation used it last.
TEST(MonetaryNewsTest, AHotMarketFoundsACompanyInTheBestRatedIndustry) {
  // The industry under test is number 5, so an IndStep of 5 marks it as the one used last.
  const struct {
    int32_t last_used;
    bool founded;
  } cases[] = {{0, true}, {5, false}};
  for (const auto& c : cases) {
    int ran = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      CycleWorld w;
      w.g.rng.Seed(seed);
      w.PlainYear();
      w.g.StockIndex = 2 * w.Channel(1.02178);
      // Replaces the fixture's 2,000, which leaves no room for a foundation.
      w.g.ActiveCorps = 10;
      w.g.IndStep = c.last_used;
      for (int32_t n : {500, 799, 800}) w.g.MgmtQuality(n) = 60;
      // Demand of 1,000 against a capacity of 40 makes industry 5 the one that calls for a new
      // company.
      w.g.IndDemand(5) = 1000;
      w.g.IndCapacity(5) = 40;
      // Counts the active slots of industry 5 over the whole company range, because the slot a new
      // company will get is not known beforehand.
      auto members = [&w] {
        int count = 0;
        for (int32_t n = kFirstCompany; n <= kLastCompany; ++n) count += w.g.ST(n) == 1 && w.g.IndNum(n) == 5;
        return count;
      };
      const int before = members();
      if (!w.CycleStep()) continue;
      ++ran;
      EXPECT_EQ(members() > before, c.founded) << c.last_used;
    }
    EXPECT_GT(ran, 2);
  }
}

TEST(MonetaryNewsTest, InsideTheChannelOnlyTheIndustryAdjustmentFollowsThePeriod) {
  const struct {
    void (CycleWorld::*year)();
    int32_t adjust;
  } cases[] = {{&CycleWorld::BullYear, -1}, {&CycleWorld::BearYear, 1}, {&CycleWorld::PlainYear, 0}};
  for (const auto& c : cases) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
      CycleWorld w;
      w.g.rng.Seed(seed);
      (w.*c.year)();
      // 5 is none of the three possible results, so finding it afterwards means that the step did
      // not run.
      w.g.IndAdjust = 5;
      w.g.StockIndex = 6100;  // above the bull floor (6044), below the bear ceiling (6230)
      w.g.COCNT = 301;
      MonetaryNews(w.g);
      if (w.g.IndAdjust == 5) continue;  // the quarter passed
      EXPECT_EQ(w.g.IndAdjust, c.adjust);
      EXPECT_EQ(w.g.EconFactor, 1);
      EXPECT_EQ(w.g.GDPTarget, 5);
      // An unchanged price shows that no price sweep took place inside the channel.
      EXPECT_EQ(w.g.MktValue(800), 10);
    }
  }
}

TEST(MonetaryNewsTest, FarBelowTheChannelThePlainYearStimulates) {
  int ran = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    CycleWorld w;
    w.g.rng.Seed(seed);
    w.PlainYear();
    // Half the plain floor, about 2,930 where the floor is near 5,860.
    w.g.StockIndex = 0.5 * w.Channel(1.01227);
    w.g.GDPTarget = 1;
    w.g.IndCapacity(5) = 10;
    w.g.TARG(5) = 0;
    w.g.IDGRO(5) = 4;
    w.g.IndGrowth(5) = 2;
    w.g.MonetaryState = 1;
    // High enough to leave room for a cut, which must be at least a full point.
    w.g.FedRate = 7;
    if (!w.CycleStep()) continue;
    ++ran;
    EXPECT_DOUBLE_EQ(w.g.EconFactor, 1.5);
    EXPECT_EQ(w.g.IndAdjust, -1);
    EXPECT_GE(w.g.GDPTarget, 3);  // 1, plus 2 at least
    EXPECT_DOUBLE_EQ(w.g.IndexRatio, 0.995);
    EXPECT_LE(w.g.FedRate, 6.0f);
    EXPECT_EQ(w.g.TARG(5), 3);
    EXPECT_EQ(w.g.IndGrowth(5), 4);  // 2 + 0.4 x 6, rounded
    for (int32_t n : {799, 800}) {  // always inside the sweep
      EXPECT_EQ(w.g.PricePremium(n), 10);
      // The sweep lifts a price of 10 by 1 to 7 percent.
      EXPECT_GE(w.g.MktValue(n), 10.1 - 1e-9);
      EXPECT_LE(w.g.MktValue(n), 10.7 + 1e-9);
    }
  }
  EXPECT_GT(ran, 2);
}

TEST(MonetaryNewsTest, ARestYearOnlyClearsTheIndustryAdjustment) {
  CycleWorld w;
  // A StoryStep equal to the current year marks the rest year. The index of 50,000 would otherwise
  // bring on the cooling of a hot market.
  w.g.StoryStep = w.g.Year;
  w.g.IndAdjust = 1;
  w.g.StockIndex = 50000;
  // Ten tries make it all but certain that the one-in-two draw comes up at least once.
  for (int i = 0; i < 10; ++i) w.CycleStep();
  EXPECT_EQ(w.g.IndAdjust, 0);
  EXPECT_EQ(w.g.EconFactor, 1);
  EXPECT_EQ(w.g.StoryStep, w.g.Year);
}

TEST(MonetaryNewsTest, APassedRestYearGivesWayToANewOne) {
  CycleWorld w;
  w.g.Year = 2040;
  // Two years behind the current one, so this rest year is over. The next must fall three to seven
  // years ahead, from 2043 to 2047.
  w.g.StoryStep = 2038;
  w.g.COCNT = 5;
  MonetaryNews(w.g);
  EXPECT_GE(w.g.StoryStep, 2043);
  EXPECT_LE(w.g.StoryStep, 2047);
}

// ---- The first-year check on stock-index futures ----

void IndexFutures(GameState& g, int32_t owner, int count) {
  // Cell 0 holds the number of entries as text. Continuing from it and writing it back lets two
  // calls for different owners add up instead of overwriting each other.
  int32_t n = static_cast<int32_t>(text::Val(g.FuturesLedger(0)));
  for (int k = 0; k < count; ++k) g.FuturesLedger(++n) = "STOCKS|" + std::to_string(owner) + "|1|5000";
  g.FuturesLedger(0) = std::to_string(n);
}

TEST(MonetaryNewsTest, IndexFuturesOfTheCurrentPlayerArmTheCheck) {
  // The lower bound follows the player's own contracts from two up and stops at 5; the upper bound
  // stays at 8. A single contract, or any number held by others, leaves the check unarmed.
  const struct {
    int mine, others;
    int32_t lo, hi;
  } cases[] = {{0, 4, 0, 0}, {1, 0, 0, 0}, {2, 0, 2, 8}, {4, 3, 4, 8}, {9, 0, 5, 8}};
  for (const auto& c : cases) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
      CycleWorld w;
      w.Seat(2);
      w.g.rng.Seed(seed);
      IndexFutures(w.g, 2, c.others);
      IndexFutures(w.g, 1, c.mine);
      w.g.FuturesLedger(900) = "GOLD|1|1|900";  // not an index future
      CountIndexFutures(w.g);
      EXPECT_GE(w.g.IndexFuturesCount, c.lo) << c.mine;
      EXPECT_LE(w.g.IndexFuturesCount, c.hi) << c.mine;
    }
  }
}

TEST(MonetaryNewsTest, TheFirstYearCheckRestrainsAHotMarketAndHelpsAWeakOne) {
  // The index is judged against its start of 5,000: 8,000 is up 60 % and 2,500 is down by half. In
  // the first quarter a rise of 20 % is already enough for cooling, but the policy rate stays at
  // 3.
  const struct {
    int32_t quarter;
    double index;
    double econ, ratio;
    int16_t state;
    float fed;
  } cases[] = {
      {3, 8000, 0.8, 1.03, 2, 4},      // hot: tighter money, a lower index
      {3, 2500, 1.1, 0.97, 1, 3},      // weak: easier money, a higher index
      {1, 6000, 0.8, 1.03, 2, 3},      // early: a market up 20 % is cooled
      {1, 5100, 1.0, 1.0, 2, 3},       // early: up 2 % is left alone
  };
  for (const auto& c : cases) {
    CycleWorld w;
    w.g.Year = w.g.StartYear;
    w.g.Quarter = c.quarter;
    w.g.StockIndex = c.index;
    w.g.MonetaryState = 2;
    w.g.IndexFuturesCount = 9;
    w.g.COCNT = 401;
    MonetaryNews(w.g);
    SCOPED_TRACE(c.index);
    // The check moves its own counter on from 9 to 10, even in the row where the market is left
    // alone.
    EXPECT_EQ(w.g.IndexFuturesCount, 10);
    EXPECT_NEAR(w.g.EconFactor, c.econ, 1e-12);
    EXPECT_NEAR(w.g.IndexRatio, c.ratio, 1e-12);
    EXPECT_EQ(w.g.MonetaryState, c.state);
    EXPECT_FLOAT_EQ(w.g.FedRate, c.fed);
  }
}

TEST(MonetaryNewsTest, WithoutIndexFuturesTheFirstYearPassesQuietly) {
  CycleWorld w;
  w.Seat(1);
  w.g.Year = w.g.StartYear;
  w.g.Quarter = 3;
  w.g.StockIndex = 9000;
  // Steps through fifteen ticks of the quarter with the index 80 % above its start, so the quiet
  // cannot come from having picked the wrong tick.
  for (int32_t c = 101; c <= 1501; c += 100) {
    w.g.COCNT = c;
    MonetaryNews(w.g);
  }
  EXPECT_EQ(w.g.IndexFuturesCount, 0);
  EXPECT_EQ(w.g.EconFactor, 1);
  EXPECT_EQ(w.g.FedRate, 3);
}

// ---- Reversals and moves ----

// A stock index that rose (or fell) in each of the last 60 months.
void Streak(GameState& g, bool rising) {
  // Cell 0 holds the number of readings and the months follow in order of time. Sixty readings
  // make 59 steps from one month to the next, running from 1,010 to 1,600 or from 1,990 down to
  // 1,400.
  g.SP_LAST(0, 1605) = 60;
  for (int m = 1; m <= 60; ++m) g.SP_LAST(m, 1605) = rising ? 1000 + 10 * m : 2000 - 10 * m;
}

class ReversalWorld : public CycleWorld {
 public:
  ReversalWorld() {
    Seat(2);
    // These two sit on either side of the price limit: 4.79 must never move, while 4.8 may.
    Corp(600, 5, "CHEAP", 4.79);
    Corp(601, 5, "EDGE", 4.8);
    // Thirty-eight equal stocks at 20, so that a price divided by 20 gives the factor by which the
    // sweep moved it.
    for (int32_t n = 602; n < 640; ++n) Corp(n, 5, "S" + std::to_string(n), 20);
    g.COCNT = 700;
  }
};

TEST(MarketReversalTest, TickZeroArmsTheStreakTest) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    ReversalWorld w;
    w.g.rng.Seed(seed);
    w.g.COCNT = 511;
    MarketReversal(w.g, 0);
    // The streak test is set 200 to 550 ticks after the current count of 511.
    EXPECT_GE(w.g.ReversalTick, 711);
    EXPECT_LE(w.g.ReversalTick, 1061);
  }
}

TEST(MarketReversalTest, APendingMoveBlocksTheReversal) {
  ReversalWorld w;
  Streak(w.g, true);
  // The streak and the reversal tick are both in place, so only this pending move can hold the
  // reversal back.
  w.g.MarketMoveTick = 900;
  w.g.ReversalTick = 700;
  MarketReversal(w.g, 700);
  EXPECT_EQ(w.g.ReversalTick, 700);
  EXPECT_EQ(w.g.MktValue(620), 20);
  EXPECT_TRUE(w.g.Headline.empty());
}

TEST(MarketReversalTest, AStreakEndsWithATurnOfStocksPricedAtLeast4Point8) {
  for (bool rising : {true, false}) {
    bool edge_moved = false;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      ReversalWorld w;
      w.g.rng.Seed(seed);
      Streak(w.g, rising);
      w.g.ReversalTick = 700;
      MarketReversal(w.g, 700);
      EXPECT_EQ(w.g.ReversalTick, 0);
      // The two factors are reciprocals, so a fall and a rise weigh equally on the economy.
      EXPECT_NEAR(w.g.EconFactor, rising ? 0.8 : 1.25, 1e-12);
      EXPECT_EQ(w.g.CommodCarry(6), rising ? 0 : 150);
      if (w.g.Headline.empty()) continue;  // posted: the refresh requoted stocks of its own
      EXPECT_EQ(w.g.MktValue(600), 4.79);
      EXPECT_EQ(w.g.PricePremium(600), 0);
      // A sweep reaches only some of the stocks and can miss this one. It is therefore enough that
      // it moved under one of the seeds.
      edge_moved = edge_moved || w.g.MktValue(601) != 4.8;
      int moved = 0;
      for (int32_t n = 602; n < 640; ++n) {
        const double f = w.g.MktValue(n) / 20;
        if (f == 1) continue;
        ++moved;
        if (rising) {
          // A fall lies between 4.5 % (0.06 x 0.75) and 14 %, which takes a stock from 20 to
          // between 17.20 and 19.10. The premium may not point the other way.
          EXPECT_GE(f, 1 - 0.14 - 1e-9);
          EXPECT_LE(f, 1 - 0.06 * 0.75 + 1e-9);
          EXPECT_LE(w.g.PricePremium(n), 0);
        } else {
          EXPECT_GE(f, 1 + 0.06 * 0.75 - 1e-9);
          EXPECT_LE(f, 1 + 0.14 + 1e-9);
          EXPECT_GE(w.g.PricePremium(n), 0);
        }
      }
      EXPECT_GT(moved, 10);
      // At least one of the 38 must stay put: the sweep is a sample and not the whole market.
      EXPECT_LT(moved, 38);
    }
    EXPECT_TRUE(edge_moved);
  }
}

TEST(MarketReversalTest, HeadlinesFollowTheSeedAndTheEconomy) {
  const struct {
    bool rising;
    int32_t seed_counter;
    float gdp;
    std::string part;
  } cases[] = {
      {true, 4, 3, "Stock market's "},
      {true, 1, 3, "Profit-taking sends stock market into tailspin"},
      {true, 2, 0.5f, "Nervous investors, worried about weak economy, send market "},
      {true, 3, 3, "Market plunge surprises "},  // a run of 59 months
      {false, 5, 3, "Bargain hunters halt market decline, as stocks soar, "},
      {false, 5, 4, "Stocks mount major rally, on continuing flow of good economic news"},
      {false, 1, 3, "Sharp upturn in stock market reverses declining market trend"},
      {false, 2, 3, "Market rallies strongly, ending long period of falling stock prices"},
      {false, 3, -1, "Strong market rally surprises short sellers, in weak economy"},
      {false, 4, 3, "Major rally in stocks; "},
  };
  for (const auto& c : cases) {
    ReversalWorld w;
    Streak(w.g, c.rising);
    // The wording hangs on this counter and on GDPRate, not on the random generator, so each row
    // can expect one particular text.
    w.g.Seed = c.seed_counter;
    w.g.GDPRate = c.gdp;
    MarketReversal(w.g, 700);
    // The headline may still be waiting or may already have been posted, and either place counts.
    const std::string said = w.g.Headline.empty() ? w.Newest() : w.g.Headline;
    EXPECT_TRUE(Contains(said, c.part)) << said;
  }
}

TEST(MarketReversalTest, APostedReversalHoldsTheIndexReportAndSchedulesTheMove) {
  int posted = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    ReversalWorld w;
    w.g.rng.Seed(seed);
    Streak(w.g, true);
    MarketReversal(w.g, 700);
    if (!w.g.Headline.empty()) {  // left for the burst's flush
      // The follow-up move is scheduled only once the news is out, so a waiting headline leaves it
      // unset.
      EXPECT_EQ(w.g.MarketMoveTick, 0);
      continue;
    }
    ++posted;
    EXPECT_TRUE(Contains(w.Newest(), "Stock market's") || Contains(w.Newest(), "Market plunge") ||
                Contains(w.Newest(), "Profit-taking"))
        << w.Newest();
    EXPECT_EQ(w.g.IndexMoveAnnounced, 0);  // the refresh that followed read it
    for (const std::string& h : w.AllPosted()) EXPECT_FALSE(Contains(h, "MARKET MOVES SHARPLY")) << h;
    // The tick is stored as a negative number, 100 to 250 ticks after the current 700.
    EXPECT_LE(w.g.MarketMoveTick, -800);
    EXPECT_GE(w.g.MarketMoveTick, -950);
  }
  EXPECT_GT(posted, 2);
}

TEST(MarketMoveTest, AMoveReachesOnlyStocksPricedAtLeast4Point8AndMayArmTheNext) {
  // The size of the pending value is matched against COCNT and its sign is carried separately:
  // -702 falls due at 702.
  const struct {
    int32_t pending, cocnt;
    bool next;
  } cases[] = {{700, 700, false}, {-702, 702, true}, {1500, 1500, true}};
  for (const auto& c : cases) {
    int moved_runs = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      ReversalWorld w;
      w.g.rng.Seed(seed);
      w.g.MarketMoveTick = c.pending;
      w.g.COCNT = c.cocnt;
      MarketMove(w.g);
      EXPECT_EQ(w.g.MktValue(600), 4.79);
      EXPECT_EQ(w.g.PricePremium(600), 0);
      bool moved = false;
      for (int32_t n = 602; n < 640; ++n) {
        const double f = w.g.MktValue(n) / 20;
        if (f == 1) continue;
        moved = true;
        // Each move is 8 to 14 percent in either direction, so 20 becomes 17.20 to 18.40 or 21.60
        // to 22.80.
        EXPECT_NEAR(std::fabs(f - 1), 0.11, 0.03 + 1e-9);
        const int32_t p = w.g.PricePremium(n);
        // The premium is either left at 0 or set from the factor: 1.12 gives 28.
        EXPECT_TRUE(p == 0 || p == std::lround(25 * f)) << p;
      }
      moved_runs += moved;
      if (!moved) continue;
      const int32_t t = w.g.MarketMoveTick;
      if (!c.next) {
        EXPECT_EQ(t, 0);
        continue;
      }
      // A follow-up keeps the sign of the move that armed it.
      EXPECT_EQ(t < 0, c.pending < 0);
      const int32_t at = std::abs(t);
      // The next move is set either at a tick from 50 to 150 or 200 to 350 ticks on, which after
      // 702 means 902 to 1,052.
      EXPECT_TRUE((at >= 50 && at <= 150) || (at >= c.cocnt + 200 && at <= c.cocnt + 350)) << at;
    }
    EXPECT_GT(moved_runs, 4);
  }
}

// ---- Turnaround news ----

class TurnaroundWorld : public CycleWorld {
 public:
  TurnaroundWorld() {
    Corp(kN, 12, "LOSR", 10);
    g.MgmtQuality(kN) = 3;
    // The year so far and all four earlier results must be losses; the tests below show that a
    // single one at zero or above disqualifies the company.
    g.EarnYTD(kN) = g.PL1(kN) = g.PL2(kN) = g.PL3(kN) = g.PL4(kN) = -5;
    g.WorkingCapital(kN) = 400;  // 40 x the market value
    g.BusinessAssets(kN) = 0;
    g.GDPRate = 1;
    g.COCNT = kN;
  }
  // Runs the step until its one-in-three draw comes up (or 30 tries).
  void Run() {
    // The starting quality of 3 doubles as the sign that nothing has happened yet, so the loop
    // ends with the first run that replaces the management.
    for (uint32_t seed = 1; seed <= 30 && g.MgmtQuality(kN) == 3; ++seed) {
      g.rng.Seed(seed);
      ProfitabilityNews(g);
    }
  }
  static constexpr int32_t kN = 900;
};

TEST(ProfitabilityNewsTest, AChronicLossMakerGetsNewManagementAndANewsLine) {
  for (int32_t seed_counter = 0; seed_counter < 4; ++seed_counter) {
    TurnaroundWorld w;
    w.g.Seed = seed_counter;
    w.Run();
    EXPECT_GE(w.g.MgmtQuality(w.kN), 11);
    EXPECT_LE(w.g.MgmtQuality(w.kN), 20);
    EXPECT_TRUE(Contains(w.g.Headline, "LOSR")) << w.g.Headline;
    EXPECT_TRUE(Contains(w.g.Headline, "profitability")) << w.g.Headline;
  }
}

TEST(ProfitabilityNewsTest, AListedProfitabilityHeadlineSilencesTheNews) {
  TurnaroundWorld w;
  w.g.Headlines(30) = "Analysts see signs of improving profitability at XYZ.";
  w.Run();
  // The management is replaced all the same; only the news line is held back, even though the
  // listed headline names another company.
  EXPECT_GE(w.g.MgmtQuality(w.kN), 11);
  EXPECT_TRUE(w.g.Headline.empty());
}

TEST(ProfitabilityNewsTest, OnlyAChronicLossMakerInACalmEconomyQualifies) {
  // Each entry breaks a single condition of a company that would otherwise qualify, so a failure
  // points to the condition that is no longer tested.
  const std::function<void(GameState&, int32_t)> spoilers[] = {
      [](GameState& g, int32_t n) { g.PL3(n) = 1; },
      [](GameState& g, int32_t n) { g.EarnYTD(n) = 0; },
      [](GameState& g, int32_t n) { g.MgmtQuality(n) = 16; },
      [](GameState& g, int32_t n) { g.IndNum(n) = 70; },
      [](GameState& g, int32_t n) { g.ST(n) = 2; },
      [](GameState& g, int32_t) { g.GDPRate = -2.1f; },
      [](GameState& g, int32_t) { g.PANDEMIC = 1; },
      [](GameState& g, int32_t) { g.OilCrisis = 1; },
      [](GameState& g, int32_t) { g.SubprimeStage = 2; },
      // the size test reads working capital, not the business assets
      [](GameState& g, int32_t n) {
        // One short of the 400 that qualifies at a market value of 10.
        g.WorkingCapital(n) = 399;
        g.BusinessAssets(n) = 5000;
      },
  };
  int k = 0;
  for (const auto& spoil : spoilers) {
    TurnaroundWorld w;
    spoil(w.g, w.kN);
    // Read after the spoiler has run, because one of them changes the quality itself.
    const int32_t mq = w.g.MgmtQuality(w.kN);
    // With a one-in-three draw, twenty misses in a row are very unlikely, so an unchanged company
    // means that it did not qualify.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      w.g.rng.Seed(seed);
      ProfitabilityNews(w.g);
    }
    EXPECT_EQ(w.g.MgmtQuality(w.kN), mq) << k;
    EXPECT_TRUE(w.g.Headline.empty()) << k;
    ++k;
  }
}

// ---- The welcome notice, end to end ----

class WelcomeTest : public TickTest {
 protected:
  // A listed company, so that the market opens as in a game.
  WelcomeTest() {
    Seat(2);
    Corp(500, 7, "SEVN");
  }

  // The notice shown by a burst of one tick at COCNT 250 in the game's
  // first quarter.
  std::string Welcome(const std::string& currency) {
    g.CurrencyCode = currency;
    g.COCNT = 250;
    TickBurst(g, 1);
    // Only errors from the notice's own routine fail the test; those of other routines in the
    // burst are passed over.
    for (const auto& e : errors) EXPECT_NE(e.routine, "BackgroundCheckNotice") << e.diagnostic;
    // The burst may show other notices too, so the right one is found by its text and not by its
    // position.
    for (const std::string& n : hp.processes.Notices())
      if (Contains(n, "background check")) return n;
    return "";
  }
};

TEST_F(WelcomeTest, TheNoticeOpensTheBrokerageAccount) {
  const std::string n = Welcome("USA");
  // A result of 0 from rfind with start position 0 means that the text begins with this passage.
  EXPECT_EQ(n.rfind("Congratulations, our background check on you did not reveal any serious criminal history, "
                    "just a few hundred unpaid parking tickets in San Francisco",
                    0),
            0u)
      << n;
  EXPECT_TRUE(EndsWith(n, "Nothing serious.\r\n\r\nYOUR BROKERAGE ACCOUNT WITH BRISCO & VANE IS NOW LIVE, SO YOU CAN "
                          "BEGIN TRADING STOCKS AND BONDS IMMEDIATELY."))
      << n;
}

TEST_F(WelcomeTest, ANoticeInEurosNamesNoCityAndRemembersOktoberfest) {
  const std::string n = Welcome("EUR");
  EXPECT_TRUE(Contains(n, "just a few dozen traffic violations for texting while driving, plus a couple of arrests "
                          "for disorderly conduct and public drunkenness at Oktoberfest. Nothing serious."))
      << n;
  for (const char* city : {"London", "Vancouver", "Melbourne", "San Francisco"}) EXPECT_FALSE(Contains(n, city));
}

TEST(WelcomeNoticeTest, EachCurrencyHasItsOwnRecord) {
  const struct {
    const char* code;
    int32_t seed_counter;
    const char* part;
  } cases[] = {
      {"UK", 0, "violations in London for texting while driving, plus a couple of arrests for disorderly conduct "
                "and 'streaking' Wimbledon Centre Court. "},
      {"CAN", 0, " in Vancouver for texting while driving, plus a couple of arrests for disorderly conduct and "
                 "'streaking' the Stanley Cup Finals. "},
      {"AUS", 0, " in Melbourne for texting while driving, plus a couple of arrests for disorderly conduct and "
                 "public inebriation. "},
      {"DAN", 0, "public drunkenness at Oktoberfest. "},
      {"NZ", 0, "dozen traffic violations for texting"},
      {"ARG", 0, "just a few false accusations of cattle rustling and various other minor indiscretions that "
                 "didn't result in your incarceration for extended periods. Nothing serious."},
      {"MEX", 4, "just a few unproven charges of drug smuggling, plus some other minor indiscretions"},
      {"MEX", 3, "just a few minor indiscretions"},
      {"SNG", 2, "just a few canings for a couple of minor indiscretions"},
      {"SWI", 0, "just a few run-ins with the Swiss banking authorities, all minor indiscretions"},
      {"JPN", 0, "just a few minor indiscretions that didn't result"},
  };
  for (const auto& c : cases) {
    EventWorld w;
    w.g.CurrencyCode = c.code;
    w.g.Seed = c.seed_counter;
    BackgroundCheckNotice(w.g);
    // Stops the test here if there is no notice, since back() on an empty container is undefined.
    ASSERT_FALSE(w.hp.processes.Notices().empty());
    const std::string& n = w.hp.processes.Notices().back();
    EXPECT_TRUE(Contains(n, c.part)) << c.code << ": " << n;
  }
}

}  // namespace
}  // namespace tess::testing::market_cycle_test
