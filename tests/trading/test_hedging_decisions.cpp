// The decision tables of the corporations' own futures, row by row: for
// each industry group and mode, the prices and the economy that make a
// corporation buy, sell, do nothing or stop. A row holds for every draw.
#include <gtest/gtest.h>

#include <string>

#include "tests/trading/futures_world.h"
#include "trading/commodities/hedge_rules.h"

namespace tess::testing::hedging_decisions_test {
namespace {

class HedgingDecisionTest : public FuturesTest {};

void Calm(GameState&) {}
void DearOilTarget(GameState& g) { g.OilTarget = 1.5f; }    // 1.1 x the price is below it
void CheapOilTarget(GameState& g) { g.OilTarget = 0.7f; }  // 0.9 x the price is above it
void OilAt59(GameState& g) {
  g.OilPrice = 0.59f;
  g.OilTarget = 0.6f;
}
void OilAt51(GameState& g) {
  g.OilPrice = 0.51f;
  g.OilTarget = 0.6f;
}
void LowWheatTarget(GameState& g) { g.WheatTarget = 4.8f; }  // 0.98 x the price is above it
void Slump(GameState& g) { g.GDPRate = -1.5; }
void Boom(GameState& g) { g.GDPRate = 3.5; }
void SlowDearMoney(GameState& g) {
  g.GDPRate = 0.4;
  g.GDPTarget = 0;
  g.PrimeTarget = 6.3f;
}
void SlowMoney61(GameState& g) {
  SlowDearMoney(g);
  g.PrimeTarget = 6.1f;
}

TEST_F(HedgingDecisionTest, EachRowOfTheTablesDecides) {
  const struct {
    const char* what;
    int32_t code;
    bool speculation;
    int32_t n;  // open records
    double F, W, C, G, S;
    void (*set)(GameState&);
    bool goes_on;          // false: the call ends
    const char* action;    // when it goes on
    const char* name;      // "" when the row does not fix it
  } cases[] = {
      // Oil producers sell forward.
      {"producer, none open, oil above 80", 7, false, 0, 81, 0, 0, 0, 0, Calm, true, "SELL", ""},
      {"producer, one open, oil at 80.5", 7, false, 1, 80.5, 0, 0, 0, 0, Calm, true, "SELL", ""},
      {"producer, one open, oil at 79.5", 7, false, 1, 79.5, 0, 0, 0, 0, Calm, false, "", ""},
      {"producer, two open, oil at 130", 7, false, 2, 130, 0, 0, 0, 0, Calm, true, "SELL", ""},
      {"producer, two open, oil at 119", 7, false, 2, 119, 0, 0, 0, 0, Calm, false, "", ""},
      {"producer, two open, the target far above", 7, false, 2, 130, 0, 0, 0, 0, DearOilTarget, false, "", ""},
      {"producer speculating, oil at 150", 7, true, 0, 150, 0, 0, 0, 0, Calm, true, "SELL", ""},
      {"refiner speculating, oil at 59", 8, true, 0, 59, 0, 0, 0, 0, OilAt59, true, "BUY", ""},
      {"producer speculating, oil at 51", 7, true, 0, 51, 0, 0, 0, 0, OilAt51, true, "BUY", ""},
      // Oil users buy forward.
      {"user, none open, oil at 129", 11, false, 0, 129, 0, 0, 0, 0, Calm, true, "BUY", ""},
      {"user, one open, oil at 129.5", 11, false, 1, 129.5, 0, 0, 0, 0, Calm, true, "BUY", ""},
      {"user, one open, oil at 130.5", 11, false, 1, 130.5, 0, 0, 0, 0, Calm, false, "", ""},
      {"user, two open, oil at 79", 11, false, 2, 79, 0, 0, 0, 0, Calm, true, "BUY", ""},
      {"user, two open, oil at 80.5", 11, false, 2, 80.5, 0, 0, 0, 0, Calm, false, "", ""},
      {"user, two open, oil at 100", 11, false, 2, 100, 0, 0, 0, 0, Calm, false, "", ""},
      {"user, two open, the target far below", 11, false, 2, 79, 0, 0, 0, 0, CheapOilTarget, false, "", ""},
      // Farmers sell grain, millers buy it.
      {"farmer, one open, wheat at 5.1", 15, false, 1, 0, 5.1, 0, 0, 0, Calm, true, "SELL", "WHEAT"},
      {"farmer, two open, corn at 7.2", 15, false, 2, 0, 3, 7.2, 0, 0, Calm, true, "SELL", "CORN"},
      {"miller, two open, wheat at 5.1", 28, false, 2, 0, 5.1, 0, 0, 0, Calm, true, "BUY", "WHEAT"},
      {"miller, wheat at 5.1 above its target", 28, false, 2, 0, 5.1, 4.6, 0, 0, LowWheatTarget, true, "BUY", "CORN"},
      {"miller, two open, wheat at 5.3, corn at 4.6", 28, false, 2, 0, 5.3, 4.6, 0, 0, Calm, true, "BUY", "CORN"},
      // Miners sell their metals forward.
      {"miner, one open, gold at 1351", 50, false, 1, 0, 0, 0, 1351, 10, Calm, true, "SELL", ""},
      {"miner, two open, silver at 25", 50, false, 2, 0, 0, 0, 1000, 25, Calm, true, "SELL", ""},
      // Brokers and insurers follow the economy with the index.
      {"broker in a boom", 37, false, 0, 0, 0, 0, 0, 0, Boom, true, "BUY", "STOCKS"},
      {"broker in a boom with three open", 37, false, 3, 0, 0, 0, 0, 0, Boom, true, "", "STOCKS"},
      {"broker in a slump", 37, false, 0, 0, 0, 0, 0, 0, Slump, true, "SELL", "STOCKS"},
      {"broker in a slump with one open", 37, false, 1, 0, 0, 0, 0, 0, Slump, true, "", "STOCKS"},
      {"broker, slow growth and dear money", 37, false, 0, 0, 0, 0, 0, 0, SlowDearMoney, true, "SELL", "STOCKS"},
      {"broker, slow growth, money at 6.1", 37, false, 1, 0, 0, 0, 0, 0, SlowMoney61, true, "", "STOCKS"},
      {"insurer in a slump", 2, false, 0, 0, 0, 0, 0, 0, Slump, true, "", "STOCKS"},
  };
  hp.clock.Set({2026, 1, 1, 9, 0, 5, 0.0});  // the clock's digit turns no decision round
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      Reset();
      g.OilPrice = g.OilTarget = c.F / 100;
      g.WheatPrice = g.WheatTarget = 5;
      g.CornPrice = g.CornTarget = 5;
      g.GDPRate = 2;
      g.GDPTarget = 2;
      g.CredRating(kCo) = 0;  // a broker with nothing to do sells no stored goods
      c.set(g);
      g.rng.Seed(seed);
      hedge::Decision d;
      d.E = kCo;
      d.code = c.code;
      d.speculation = c.speculation;
      d.n = c.n;
      d.F = c.F;
      d.W = c.W;
      d.C = c.C;
      d.G = c.G;
      d.S = c.S;
      const bool goes_on = hedge::Decide(g, d);
      ASSERT_EQ(goes_on, c.goes_on) << "seed " << seed;
      if (!goes_on) continue;
      ASSERT_EQ(d.action, c.action) << "seed " << seed;
      if (*c.name != 0) {
        ASSERT_EQ(d.name, c.name) << "seed " << seed;
      }
    }
  }
}

// A miner whose gold is not above 1,350 may still sell, but only by chance.
TEST_F(HedgingDecisionTest, GoldBelowTheMinersLevelSellsOnlyByChance) {
  int sold = 0;
  for (uint32_t seed = 1; seed <= 64; ++seed) {
    g.rng.Seed(seed);
    hedge::Decision d;
    d.E = kCo;
    d.code = 50;
    d.n = 1;
    d.G = 1349;
    d.S = 10;
    ASSERT_TRUE(hedge::Decide(g, d));
    sold += d.action == "SELL" ? 1 : 0;
  }
  EXPECT_GT(sold, 0);
  EXPECT_LT(sold, 64);
}

}  // namespace
}  // namespace tess::testing::hedging_decisions_test
