#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "tests/trading/commodity_world.h"
#include "trading/market_setup.h"

namespace tess::testing::crypto_prices_test {
namespace {

class CryptoTest : public CommodityTest {
 protected:
  CryptoTest() { Coins(); }

  // Coins at their targets, with young targets: the next update moves them
  // only when it draws a target.
  void Coins() {
    g.BitcoinPrice = g.BitcoinTarget = 60000;
    g.EthereumPrice = g.EthereumTarget = 3000;
    g.BitcoinTargetAge = g.EthereumTargetAge = 3;
    g.CryptoPeakYear = 15;
    g.CryptoBan = 0;
    g.GoldTarget = 1000;
    g.SilverTarget = 20;
  }

  // The fresh Bitcoin targets of many games `years` into the game.
  std::set<int32_t> FreshBitcoinTargets(int32_t years, float gold_target) {
    std::set<int32_t> seen;
    for (int32_t run = 0; run < 100; ++run) {
      Coins();
      g.GoldTarget = gold_target;
      g.rng.Seed(run);
      g.Year = g.StartYear + years;
      g.BitcoinPrice = g.BitcoinTarget = 0;
      g.EthereumPrice = g.EthereumTarget = 0;
      UpdateCrypto(g);
      seen.insert(g.BitcoinTarget);
    }
    return seen;
  }
};

TEST_F(CryptoTest, AFreshStartDrawsTargetsFromGoldAndSilver) {
  const std::set<int32_t> seen = FreshBitcoinTargets(5, 1800);
  // 1,800 x (50 + k x 5) for a draw k of 1..4; a draw of 2 gives 108,000.
  EXPECT_EQ(seen, (std::set<int32_t>{99000, 108000, 117000, 126000}));
}

TEST_F(CryptoTest, FreshPricesWithinTenPercentOfTheirTargets) {
  for (int32_t run = 0; run < 50; ++run) {
    Coins();
    g.rng.Seed(run);
    g.BitcoinPrice = g.BitcoinTarget = g.EthereumPrice = 0;
    UpdateCrypto(g);
    EXPECT_GE(g.BitcoinPrice, 0.9 * g.BitcoinTarget - 1);
    EXPECT_LE(g.BitcoinPrice, 1.1 * g.BitcoinTarget + 1);
    EXPECT_GE(g.EthereumTarget, 20 * 101);
    EXPECT_LE(g.EthereumTarget, 20 * 103);
    EXPECT_GE(g.EthereumPrice, 0.9 * g.EthereumTarget - 1);
    EXPECT_LE(g.EthereumPrice, 1.1 * g.EthereumTarget + 1);
  }
}

TEST_F(CryptoTest, WithoutMetalTargetsAFreshStartDrawsPlainLevels) {
  g.GoldTarget = 0;
  g.BitcoinPrice = g.BitcoinTarget = g.EthereumPrice = g.EthereumTarget = 0;
  UpdateCrypto(g);
  EXPECT_GE(g.BitcoinTarget, 30000);
  EXPECT_LE(g.BitcoinTarget, 60000);
  EXPECT_GE(g.EthereumTarget, 2000);
  EXPECT_LE(g.EthereumTarget, 4000);
}

// The growth term rises with the years up to the peak year, then falls,
// never below -5; a gold target of 1,000 shows it in the fresh target.
TEST_F(CryptoTest, TheGrowthTermOverTheYears) {
  struct Case {
    int32_t years, growth;
  } cases[] = {{0, 1}, {11, 11}, {20, 10}, {40, -5}};
  for (const Case& c : cases) {
    std::set<int32_t> expected;
    for (int32_t k = 1; k <= 4; ++k) expected.insert(1000 * (50 + k * c.growth));
    EXPECT_EQ(FreshBitcoinTargets(c.years, 1000), expected) << c.years << " years";
  }
}

TEST_F(CryptoTest, ThePeakYearIsDrawnOnce) {
  g.CryptoPeakYear = 0;
  UpdateCrypto(g);
  EXPECT_GE(g.CryptoPeakYear, 15);
  EXPECT_LE(g.CryptoPeakYear, 20);
  const int32_t peak = g.CryptoPeakYear;
  for (int i = 0; i < 20; ++i) UpdateCrypto(g);
  EXPECT_EQ(g.CryptoPeakYear, peak);
}

// A resumed game whose Bitcoin target was not in the file keeps its coin
// prices: the prices become the targets.
TEST_F(CryptoTest, ALoadedGameWithoutTargetsKeepsItsPrices) {
  g.BitcoinTarget = 0;
  g.BitcoinTargetAge = g.EthereumTargetAge = 0;
  g.BitcoinPrice = 45000;
  g.EthereumTarget = 0;
  g.EthereumPrice = 2500;
  g.Seed = 2;  // no new Bitcoin target
  UpdateCrypto(g);
  EXPECT_EQ(g.BitcoinTarget, 45000);
  EXPECT_EQ(g.BitcoinPrice, 45000);
  EXPECT_NE(g.EthereumTarget, 0);
  if (g.EthereumTarget == 2500) {
    EXPECT_EQ(g.EthereumPrice, 2500);
  }
}

TEST_F(CryptoTest, TheWalkStopsWithoutAnEconomy) {
  struct Case {
    const char* what;
    void (*set)(GameState&);
  } cases[] = {
      {"gold target below 1", [](GameState& s) { s.GoldTarget = 0.5f; }},
      {"no economy factor", [](GameState& s) { s.EconFactor = 0; }},
      {"no market level", [](GameState& s) { s.MarketLevel = 0; }},
  };
  for (const Case& c : cases) {
    Reset();
    Coins();
    g.Seed = 1;  // a Bitcoin target would be drawn
    g.BitcoinTarget = 90000;
    c.set(g);
    UpdateCrypto(g);
    EXPECT_EQ(g.BitcoinPrice, 60000) << c.what;
    EXPECT_EQ(g.BitcoinTarget, 90000) << c.what;
    EXPECT_EQ(g.BitcoinTargetAge, 3) << c.what;
  }
}

// A price walks toward its target, by more the older the target; a step
// away from it is as large as the step toward it would have been.
TEST_F(CryptoTest, PricesWalkTowardTheirTargets) {
  int toward = 0, away = 0;
  for (int32_t run = 0; run < 100; ++run) {
    Coins();
    g.rng.Seed(run);
    g.Seed = 2;
    g.BitcoinTarget = 70000;
    g.BitcoinTargetAge = 19;  // 20 after the update: 0.2 of the gap at least
    UpdateCrypto(g);
    const int32_t step = g.BitcoinPrice - 60000;
    ASSERT_GE(std::abs(step), 2000) << run;
    ASSERT_LE(std::abs(step), 3200) << run;
    (step > 0 ? toward : away) += 1;
  }
  EXPECT_GT(toward, 60);
  EXPECT_GT(away, 5);
}

// Far below its target (as when a ban is lifted) a price that steps away
// from it would pass 0: it is left as far above 0 instead, never below.
TEST_F(CryptoTest, AStepAwayFromAFarTargetLeavesNoPriceBelowZero) {
  for (int32_t run = 0; run < 100; ++run) {
    Coins();
    g.rng.Seed(run);
    g.Seed = 2;
    g.BitcoinPrice = 500;
    g.BitcoinTarget = 60000;
    g.EthereumPrice = 20;
    g.EthereumTarget = 3000;
    g.BitcoinTargetAge = g.EthereumTargetAge = 18;
    UpdateCrypto(g);
    ASSERT_GE(g.BitcoinPrice, 0) << run;
    ASSERT_GE(g.EthereumPrice, 0) << run;
    // A step is 0.19 to 0.31 of the gap of 59,500, either way.
    EXPECT_GE(g.BitcoinPrice, 11305 - 500) << run;
    EXPECT_LE(g.BitcoinPrice, 18445 + 500) << run;
  }
}

TEST_F(CryptoTest, APriceAtItsTargetStaysPut) {
  g.Seed = 2;
  g.EthereumTargetAge = 19;  // would redraw at 20: not before this update
  UpdateCrypto(g);
  EXPECT_EQ(g.BitcoinPrice, 60000);
  EXPECT_EQ(g.BitcoinTargetAge, 4);
}

TEST_F(CryptoTest, ABanCutsANewTargetToATenth) {
  int32_t target[2] = {0, 0};
  for (int32_t ban : {0, 1}) {
    Coins();
    g.rng.Seed(11);
    g.Seed = 16;  // 16 MOD 15 = 1: a new Bitcoin target
    g.CryptoBan = ban;
    UpdateCrypto(g);
    target[ban] = g.BitcoinTarget;
    EXPECT_EQ(g.BitcoinTargetAge, 1);
  }
  EXPECT_GT(target[0], 20000);
  EXPECT_EQ(target[1], static_cast<int32_t>(std::nearbyint(target[0] / 10.0)));
}

}  // namespace
}  // namespace tess::testing::crypto_prices_test
