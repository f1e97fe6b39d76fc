// Rules of the commodity market whose outcome does not hang on a draw: the
// metals under dear or cheap money and through the business cycle, the
// limits of a price step, oil's target through the cycle, corn held within a
// range of wheat, and the quiet time after a shock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/trading/futures_world.h"
#include "trading/commodities/moves.h"
#include "trading/market_steps.h"

namespace tess::testing::commodity_rules_test {
namespace {

class CommodityRuleTest : public FuturesTest {};

// A metal's price equals its target, so its step is nil. Silver: a base
// above 32 or below 12 passes the base tests whatever their draws; dear
// money (the prime-rate target above 7.1 and below the Fed's rate) takes 1
// off, cheap money (below 4.2 and above the Fed's) adds 1, a slack economy
// takes 0.5 and a recession 1.5, a boom adds 1.5; above 34 it also eases by
// 0.1. Gold: dear money (the prime target above 6.2 and below the Fed's, the
// economy not shrinking by more than 1 %) takes 10 off gold above $2,500,
// cheap money (the Fed below 3.5, the prime target below 3.9) adds 10 to gold
// below $1,000; above $2,300 gold also eases by 7.
TEST_F(CommodityRuleTest, MetalsFollowRatesAndGrowth) {
  using Cell = float& (*)(GameState&);
  struct Metal {
    void (*move)(GameState&);
    Cell price, target;
  };
  const Metal silver{commod::MoveSilver, [](GameState& s) -> float& { return s.SilverPrice; },
                     [](GameState& s) -> float& { return s.SilverTarget; }};
  const Metal gold{commod::MoveGold, [](GameState& s) -> float& { return s.GoldPrice; },
                   [](GameState& s) -> float& { return s.GoldTarget; }};
  const struct {
    const char* what;
    Metal metal;
    float at, prime, fed;
    double gdp;
    double after;
  } cases[] = {
      {"silver, dear money", silver, 36, 7.5f, 8, 2, 34.9},
      {"silver, prime at 7.0", silver, 36, 7.0f, 8, 2, 35.9},
      {"silver, prime above the Fed's rate", silver, 36, 8.5f, 8, 2, 35.9},
      {"silver, cheap money", silver, 10, 4.0f, 3.5f, 2, 11},
      {"silver, prime at 4.3", silver, 10, 4.3f, 3.5f, 2, 10},
      {"silver, a slack economy", silver, 36, 5, 5, 0, 35.4},
      {"silver, a recession", silver, 36, 5, 5, -3, 34.4},
      {"silver, a boom", silver, 20, 5, 5, 6, 21.5},
      {"gold, dear money", gold, 2600, 6.5f, 7, 2, 2583},
      {"gold, the prime target at 6.0", gold, 2600, 6.0f, 7, 2, 2593},
      {"gold, the prime target above the Fed's", gold, 2600, 7.5f, 7, 2, 2593},
      {"gold, dear money in a recession", gold, 2600, 6.5f, 7, -1.5, 2593},
      {"gold, cheap money", gold, 900, 3.5f, 3, 2, 910},
      {"gold, the prime target at 4.0", gold, 900, 4.0f, 3, 2, 900},
      {"gold, the Fed at 3.6", gold, 900, 3.5f, 3.6f, 2, 900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    c.metal.price(g) = c.metal.target(g) = c.at;
    g.PrimeTarget = c.prime;
    g.FedRate = c.fed;
    g.GDPRate = c.gdp;
    c.metal.move(g);
    EXPECT_NEAR(c.metal.price(g), c.after, 1e-3);
  }
}

// A step toward a target far above the price is a quarter of the gap times
// a draw; beyond the market's limit L of the price it becomes U of the price
// up, or D down when the draw reverses it. Nothing else of these markets
// moves the price here.
TEST_F(CommodityRuleTest, AStepIsHeldToTheMarketsLimits) {
  using Move = void (*)(GameState&);
  using Cell = float& (*)(GameState&);
  const struct {
    const char* name;
    Move move;
    Cell price, target;
    float at, to;
    double limit, up, down;
  } cases[] = {
      {"oil", commod::MoveOil, [](GameState& s) -> float& { return s.OilPrice; },
       [](GameState& s) -> float& { return s.OilTarget; }, 0.8f, 2.4f, 0.07, 0.075, 0.07},
      {"gold", commod::MoveGold, [](GameState& s) -> float& { return s.GoldPrice; },
       [](GameState& s) -> float& { return s.GoldTarget; }, 1000, 3000, 0.06, 0.065, 0.06},
      {"silver", commod::MoveSilver, [](GameState& s) -> float& { return s.SilverPrice; },
       [](GameState& s) -> float& { return s.SilverTarget; }, 20, 39, 0.06, 0.065, 0.06},
      {"wheat", commod::MoveWheat, [](GameState& s) -> float& { return s.WheatPrice; },
       [](GameState& s) -> float& { return s.WheatTarget; }, 6, 11.5f, 0.06, 0.065, 0.065},
      {"corn", commod::MoveCorn, [](GameState& s) -> float& { return s.CornPrice; },
       [](GameState& s) -> float& { return s.CornTarget; }, 5, 10.5f, 0.06, 0.065, 0.065},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int ups = 0, downs = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      Reset();
      g.rng.Seed(seed);
      c.price(g) = c.at;
      c.target(g) = c.to;
      c.move(g);
      const double moved = c.price(g) / c.at - 1;
      if (std::fabs(moved - c.up) < 1e-5) {
        ++ups;
      } else if (std::fabs(moved + c.down) < 1e-5) {
        ++downs;
      } else {
        ASSERT_LE(std::fabs(moved), c.limit + 1e-6) << "seed " << seed;
      }
    }
    EXPECT_GT(ups, 0);
    EXPECT_GT(downs, 0);
    // A target whose quarter gap is just inside the limit: no step is cut,
    // and the largest come close to the limit.
    double largest = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      Reset();
      g.rng.Seed(seed);
      c.price(g) = c.at;
      c.target(g) = static_cast<float>(c.at * (1 + 4 * 0.999 * c.limit));
      c.move(g);
      const double moved = std::fabs(c.price(g) / c.at - 1);
      ASSERT_LE(moved, c.limit + 1e-6) << "seed " << seed;
      largest = std::max(largest, moved);
    }
    EXPECT_GT(largest, c.limit - 0.01);
  }
}

// A recession cheapens oil's target by a tenth while it is above $92, a boom
// makes it dearer by a tenth while it is below $111; a shocked oil market
// moves half as much. The same draws with a neutral economy give the target
// to compare with.
TEST_F(CommodityRuleTest, OilsTargetFollowsTheBusinessCycle) {
  const struct {
    const char* what;
    float target;  // dollars
    double gdp;
    int32_t shock;
    double factor;
  } cases[] = {
      {"a recession, target above 92", 100, -2, 0, 0.9},
      {"a recession, target at 91.5", 91.5f, -2, 0, 1},
      {"a recession, target at 93", 93, -2, 0, 0.9},
      {"a slowdown of -1.0", 100, -1, 0, 1},
      {"a recession in a shocked market", 100, -2, 1, 0.95},
      {"a boom, target below 111", 100, 4.5, 0, 1.1},
      {"a boom, target at 112", 112, 4.5, 0, 1},
      {"growth of 4.0", 100, 4, 0, 1},
      {"a boom in a shocked market", 100, 4.5, 1, 1.05},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
      float after[2];
      for (int run = 0; run < 2; ++run) {
        Reset();
        g.rng.Seed(seed);
        g.OilPrice = 0.95f;
        g.OilTarget = c.target / 100;
        g.OilMarketCrisis = c.shock;
        g.GDPRate = run == 0 ? c.gdp : 2;
        commod::MoveOil(g);
        after[run] = g.OilTarget;
      }
      ASSERT_NEAR(after[0] - after[1], (c.factor - 1) * c.target / 100, 1e-5) << seed;
    }
  }
}

// Corn's price is lifted by 0.7 below 63 % of wheat's and lowered by 0.5
// above 130 %; its target is put at 67 % of wheat's below 63 %, and at
// 107 % above 113 %.
TEST_F(CommodityRuleTest, CornFollowsWheat) {
  const struct {
    float corn, wheat;
    double after;
  } prices[] = {{3.0f, 10, 3.7}, {6.2f, 10, 6.9}, {6.4f, 10, 6.4}, {10, 7.6f, 9.5}, {9.8f, 7.6f, 9.8}};
  for (const auto& c : prices) {
    SCOPED_TRACE(c.corn);
    Reset();
    g.CornPrice = g.CornTarget = c.corn;
    g.WheatPrice = c.wheat;
    g.WheatTarget = c.corn;  // keeps the target rules out of it
    commod::MoveCorn(g);
    EXPECT_NEAR(g.CornPrice, c.after, 1e-4);
  }
  const struct {
    float corn_target, wheat_target;
    double after;
  } targets[] = {{2, 15, 0.67 * 15}, {10, 5, 1.07 * 5}};
  for (const auto& c : targets) {
    SCOPED_TRACE(c.corn_target);
    for (uint32_t seed = 1; seed <= 20; ++seed) {  // whatever the target's own move
      Reset();
      g.rng.Seed(seed);
      g.CornPrice = g.CornTarget = c.corn_target;
      g.WheatTarget = c.wheat_target;
      commod::MoveCorn(g);
      ASSERT_NEAR(g.CornTarget, c.after, 1e-4) << seed;
    }
  }
}

// After a shock the stories keep quiet until the tick counter comes back to
// a point 500 to 800 ticks before the shock's tick, or, when that is below
// 15, to a tick from 1100 to 1600 of the next pass.
TEST_F(CommodityRuleTest, AShockIsFollowedByQuietTime) {
  const struct {
    int32_t tick;
    int32_t first, last;
  } cases[] = {{1001, 201, 501}, {1400, 600, 900}, {400, 1100, 1600}};
  Records({});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tick);
    for (int shock = 0; shock < 8; ++shock) {
      g.CommodStep = 0;
      int runs = 0;
      while (g.CommodStep == 0 && runs++ < 5000) {
        g.GoldCrisis = -1;
        g.COCNT = c.tick;
        CommodShocks(g);
      }
      ASSERT_GE(g.CommodStep, c.first);
      ASSERT_LE(g.CommodStep, c.last);
    }
  }
}

}  // namespace
}  // namespace tess::testing::commodity_rules_test
