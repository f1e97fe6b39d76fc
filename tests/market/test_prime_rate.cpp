#include "market/prime_rate.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/market/fixture.h"

namespace tess::testing::prime_rate_test {
namespace {

// A new game's economy, during its generation (GameLoaded 0), with the
// neutral prices under which the opening industry rules move nothing that
// these tests read.
class PrimeRateTest : public MarketTest {
 protected:
  PrimeRateTest() {
    g.GameLoaded = 0;
    g.Year = g.StartYear = 2030;
    g.Quarter = 1;
    g.Seed = 2;
    g.GDPRate = 2;
    g.EconFactor = 1;
    g.MarketLevel = 1;
    g.OilPrice = 1;
    g.OilTarget = 1;
    g.WheatPrice = 5;
    g.CornPrice = 5;
    g.SilverPrice = 20;
    g.GoldPrice = 1500;
    g.HousingStarts = 1000;
    g.MonetaryState = 1;
    g.CentralBank = "Bank of Tessaria";
  }

  void Rates(float fed, float prime) {
    g.FedRate = fed;
    g.PrimeTarget = prime;
  }
};

TEST_F(PrimeRateTest, EqualRatesKickThePolicyRateAndLeaveTheTarget) {
  bool kicked = false;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    g.rng.Seed(seed);
    Rates(6.3f, 6.3f);
    ChangePrime(g);
    EXPECT_EQ(g.PrimeTarget, 6.3f);
    // The drift alone moves the policy rate by 0.1 to 0.2; the kick by up to 1.
    const float moved = std::fabs(g.FedRate - 6.3f);
    EXPECT_LE(moved, 1.2f);
    kicked = kicked || moved > 0.21f;
  }
  EXPECT_TRUE(kicked);
}

TEST_F(PrimeRateTest, OddSeedLeavesTheTargetWhileThePolicyRateDrifts) {
  g.Seed = 3;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    g.rng.Seed(seed);
    Rates(12, 4);
    ChangePrime(g);
    EXPECT_EQ(g.PrimeTarget, 4.0f);
    EXPECT_GE(g.FedRate, 11.8f - 1e-5f);  // above 6.5 it always falls by 0.1 to 0.2
    EXPECT_LE(g.FedRate, 11.9f + 1e-5f);
  }
}

TEST_F(PrimeRateTest, TargetFollowsThePolicyRateBySeventhOfHalfTheGap) {
  const struct {
    float fed, prime;
    std::vector<double> moves;  // every possible move of the target, all of them seen
  } cases[] = {
      {12, 4, {4.0 / 7, -8.0 / 7}},                 // d = 4/7, or twice it away on one in nine
      {24, 4, {1, -20.0 / 7}},                      // d = 10/7, capped at 1 toward the rate
      {4, 12, {-4.0 / 7, -8.0 / 7, 8.0 / 7}},       // a small negative d may double
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fed);
    std::set<size_t> seen;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
      g.rng.Seed(seed);
      Rates(c.fed, c.prime);
      ChangePrime(g);
      const double move = g.PrimeTarget - c.prime;
      size_t which = c.moves.size();
      for (size_t i = 0; i < c.moves.size(); ++i)
        if (std::fabs(move - c.moves[i]) < 1e-5) which = i;
      ASSERT_LT(which, c.moves.size()) << "seed " << seed << " moved " << move;
      seen.insert(which);
    }
    EXPECT_EQ(seen.size(), c.moves.size());
  }
}

TEST_F(PrimeRateTest, EasingDecisionsStepTheMonetaryStateDown) {
  const struct {
    int16_t before, after;
    std::string headline;  // "" = nothing posted
  } cases[] = {
      {2, 1, "Bank of Tessaria ends tight money policy."},
      {1, 0, "Bank of Tessaria ends tight money policy."},
      {0, -1, "Bank of Tessaria announces policy of quantitative easing."},
      {-1, -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    int decisions = 0;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
      g.rng.Seed(seed);
      g.Headlines(60).clear();
      g.MonetaryState = c.before;
      g.GDPRate = -5;
      Rates(9, 12);  // a gap too wide for a kick; the drift leaves 8.8 to 8.9
      ChangePrime(g);
      const bool decided = g.FedRate < 8.7f;
      decisions += decided ? 1 : 0;
      EXPECT_EQ(g.MonetaryState, decided ? c.after : c.before);
      EXPECT_EQ(g.Headlines(60), decided ? c.headline : "");
      EXPECT_GE(g.FedRate, 2.5f);
    }
    EXPECT_GT(decisions, 0);
  }
}

TEST_F(PrimeRateTest, EasingNeverTakesThePolicyRateBelowTwoAndAHalf) {
  bool floored = false;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    g.rng.Seed(seed);
    g.MonetaryState = 1;
    g.GDPRate = -5;
    Rates(5.2f, 9);
    ChangePrime(g);
    if (g.MonetaryState == 1) continue;
    EXPECT_GE(g.FedRate, 2.5f);
    EXPECT_LE(g.FedRate, 3.4f + 1e-5f);
    floored = floored || g.FedRate == 2.5f;
  }
  EXPECT_TRUE(floored);
}

TEST_F(PrimeRateTest, NoEasingWithoutADeepRecession) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    g.rng.Seed(seed);
    g.MonetaryState = 2;
    g.GDPRate = -2.9f;
    Rates(9, 12);
    ChangePrime(g);
    EXPECT_EQ(g.MonetaryState, 2);
  }
}

TEST_F(PrimeRateTest, EconomyFactorBandCycleAndReversion) {
  const struct {
    double before;
    float gdp, prime;
    int32_t adjust;
    double after;
  } cases[] = {
      {1.6, 5, 8, 0, 1.485},       // clamped to 1.5, too high to gain, reverted
      {1.005, 2, 8, 0, 1.0048995}, // 0.99495 after the first multiplication
      {0.3, 2, 8, 0, 0.505},       // clamped to 0.5
      {0.8, -1, 8, 0, 0.7575},     // a recession takes 0.05
      {1.2, 5, 8, 0, 1.2375},      // a boom adds 0.05
      {1.2, 4.8f, 8, 0, 1.188},    // growth of exactly 4.8 is no boom
      {1.2, 5, 9.3f, 0, 1.188},    // nor is a prime target of 9.3
      {1.35, 5, 8, 0, 1.386},      // 1.35 is below the single-precision 1.35
      {1.2, 5, 8, 1, 0.7},         // a correction overrides everything
      {0.6, -1, 8, -1, 1.3},       // and so does a recovery
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    g.EconFactor = c.before;
    g.GDPRate = c.gdp;
    g.IndAdjust = c.adjust;
    Rates(c.prime, c.prime);
    ChangePrime(g);
    EXPECT_NEAR(g.EconFactor, c.after, 1e-9);
    if (c.adjust != 0) {
      EXPECT_EQ(g.EconFactor, c.after);
    }
  }
}

TEST_F(PrimeRateTest, NewGameRunsTheOpeningRulesAndPlayTheRevision) {
  ChangePrime(g);
  EXPECT_EQ(g.BaseGrowth(3), 2);  // raised by the opening rules
  EXPECT_EQ(g.TargetCursor, 0);

  g.BaseGrowth(3) = 0;
  g.GameLoaded = 1;
  ChangePrime(g);
  EXPECT_EQ(g.BaseGrowth(3), 0);
  EXPECT_GE(g.TargetCursor, 3);  // the revision moved its cursor
  EXPECT_LE(g.TargetCursor, 69);
}

TEST_F(PrimeRateTest, ErrorIsReportedWithThePrimeTargetAndStopsTheStep) {
  g.TARG(3) = 32767;  // the opening boom rule adds a point: overflow
  g.GDPRate = 6;
  g.EconFactor = 1.6;
  Rates(7.5f, 7.5f);
  ChangePrime(g);
  errors.Expect("ChangePrime", kErrOverflow);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, kErrOverflow);
  EXPECT_EQ(errors[0].routine, "ChangePrime");
  EXPECT_EQ(errors[0].diagnostic, "  Prime Rate = 7.50% ");
  EXPECT_EQ(errors[0].entity, 0);
  EXPECT_EQ(g.EconFactor, 1.6);  // the band and the cycle did not run
}

}  // namespace
}  // namespace tess::testing::prime_rate_test
