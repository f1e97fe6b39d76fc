// The rate step, the lending multiple, the rating spread, demand cuts, the
// fiscal turns, the index rebase and the growth trim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/news/events.h"
#include "engine/scenarios/story.h"
#include "engine/tick/rates_credit.h"
#include "tests/engine/tick_fixture.h"

namespace tess::testing::rates_credit_test {
namespace {

constexpr int32_t kLongBond = 1602;
constexpr int32_t kGdp = 1604;

class RatesTest : public TickTest {
 protected:
  RatesTest() {
    g.rng.Fix(11);
    g.Year = g.StartYear + 2;
    g.Quarter = 2;
    g.COCNT = 35;
    g.LIBOR = 5;
    g.PrimeTarget = g.PrimeRate = 7;
    g.FedRate = 7;
    g.GDPRate = 3;
    g.CorpTaxRate = 35;
    g.MonetaryState = 1;
    g.RateStep = 7000;
    g.Difficulty = 3;
  }

  // One rate step from a prime target and policy rate of `prime`, in a
  // middling economy with a neutral central bank.
  void StepFrom(float prime) {
    g.PrimeTarget = g.FedRate = prime;
    g.MonetaryState = 1;
    g.GDPRate = 3;
    g.LIBOR = 0;
    RateChanges(g);
  }

  // A history of the long-bond yield: the value of each month from six
  // months back to the current one.
  void LongBondHistory(std::initializer_list<double> months) {
    g.SP_LAST(0, kLongBond) = 7;
    long slot = 1;
    for (double v : months) g.SP_LAST(slot++, kLongBond) = v;
  }
};

// ---- RateChanges ----

TEST_F(RatesTest, TheRateStepRunsEvery35TicksOrWhileLiborIsNotPositive) {
  const struct {
    int32_t cocnt;
    float libor;
    bool runs;
  } cases[] = {{35, 5, true}, {36, 5, false}, {36, 0, true}, {1, -1, true}, {700, 5, true}};
  for (const auto& c : cases) {
    g.COCNT = c.cocnt;
    g.LIBOR = c.libor;
    g.HousingStarts = 1;
    RateChanges(g);
    EXPECT_EQ(g.HousingStarts != 1, c.runs) << c.cocnt << " " << c.libor;
    if (c.runs) {
      EXPECT_GT(g.LIBOR, 0);
    }
  }
}

// A target that ends the step below 2.75 is set to 2.5 + a quarter point
// per quarter: 3.25 in quarter 3.
TEST_F(RatesTest, ATargetBelowTheFloorFollowsTheQuarter) {
  for (int run = 0; run < 20; ++run) {
    g.Quarter = 3;
    g.PrimeTarget = 2.7f;
    g.FedRate = 2.5f;
    g.MonetaryState = 0;
    g.GDPRate = -1;
    RateChanges(g);
    EXPECT_FLOAT_EQ(g.PrimeTarget, 3.25f);
  }
}

TEST_F(RatesTest, ThePostedRateMovesOnlyBeyond0365AndToTheNearestQuarterPoint) {
  std::set<float> posted;
  for (int run = 0; run < 300; ++run) {
    g.PrimeTarget = 7.4f;
    g.PrimeRate = 7;
    RateChanges(g);
    const float target = g.PrimeTarget;
    if (std::fabs(7.0f - target) > 0.365f) {
      EXPECT_FLOAT_EQ(g.PrimeRate, std::round(4 * target) / 4) << target;
    } else {
      EXPECT_FLOAT_EQ(g.PrimeRate, 7.0f) << target;
    }
    posted.insert(g.PrimeRate);
  }
  EXPECT_GT(posted.size(), 1u);  // both cases were met
  EXPECT_TRUE(posted.count(7.0f));
}

TEST_F(RatesTest, HousingStartsNeverFallBelow250) {
  const struct {
    float prime;
    int32_t output, lo, hi;
  } cases[] = {{7.5f, 200000, 3000, 3000}, {5.5f, 100000, 2400, 2400}, {24, 0, 250, 300}, {17, 50000, 250, 300}};
  for (const auto& c : cases) {
    for (int run = 0; run < 10; ++run) {
      g.PrimeTarget = g.FedRate = c.prime;
      g.RateStep = c.output;
      g.LIBOR = 0;
      RateChanges(g);
      // The step moved the target a little before housing was figured.
      const int32_t expect =
          ToInt32(ToInt32(0.01 * c.output + 1000) * (1 + 0.1 * (7.5 - g.PrimeTarget)));
      if (expect >= 300) {
        EXPECT_EQ(g.HousingStarts, expect);
      }
      EXPECT_GE(g.HousingStarts, 250) << c.prime;
    }
  }
}

TEST_F(RatesTest, LiborAndTheNewGameYields) {
  g.LongBondDue.clear();
  g.LIBOR = 0;
  RateChanges(g);
  EXPECT_FLOAT_EQ(g.LongBondYield, 0.96f * g.PrimeTarget);
  EXPECT_FLOAT_EQ(g.ShortBondYield, 0.95f * g.LongBondYield);
  EXPECT_LE(g.LIBOR, 0.95f * g.PrimeTarget);
  EXPECT_GT(g.CDRate, 0);
}

// The deposit rate: the low-rate bands override the shares of the prime,
// and profitable banks add to it.
TEST_F(RatesTest, DepositRateBandsAndTheBankAddOn) {
  // No bank: at a prime of 4 the last band gives 0.33 x (4 - 1.9) plus the
  // quarter term 0.2 x ((Year + Quarter) MOD 4).
  g.Year = 2032;
  g.Quarter = 3;  // 2035 MOD 4 = 3
  for (int run = 0; run < 10; ++run) {
    StepFrom(4);
    EXPECT_NEAR(g.CDRate, 0.33 * (g.PrimeTarget - 1.9) + 0.6, 1e-4);
  }
  // Two banks averaging 31 % (one capped at 30): add 1.25, plus 1.2 below
  // a deposit rate of 3.8.
  Corp(11, 1, "BK1");
  Corp(12, 1, "BK2");
  g.LastNetWorth(11) = g.LastNetWorth(12) = 100;
  g.PL1(11) = 32;
  g.PL1(12) = 80;  // 80 % counts as 30
  g.PrimeTarget = g.FedRate = 4;
  g.LIBOR = 0;
  RateChanges(g);
  const double base = 0.33 * (g.PrimeTarget - 1.9) + 0.6;
  EXPECT_NEAR(g.CDRate, base + 1.25 + 1.2, 1e-4);
}

// Each band of the deposit rate, with a target landing just beside each of
// its lines. The step moves the target by a few per cent first, so each row
// checks where it landed and takes the rate from there; 0.6 is the quarter
// term of 2035. The last row comes last so as not to move the draws of the
// others.
TEST_F(RatesTest, EachDepositRateBandSetsItsShareOfThePrime) {
  g.Year = 2032;
  g.Quarter = 3;
  const struct {
    double start, low, high;  // the band the target lands in: low < P <= high
    double a, b;              // the rate a x (P - b)
  } cases[] = {
      {4.88, 2.75, 4.9, 0.33, 1.9},   {5.05, 4.9, 5.2, 0.41, 1.5}, {5.5, 5.2, 5.5, 0.48, 1},
      {5.7, 5.5, 6.5, 0.56, 0},      {6.5, 5.5, 6.5, 0.56, 0},    {7.15, 6.5, 7.2, 0.66, 0},
      {7.4, 7.2, 8, 0.77, 0},        {7.8, 7.2, 8, 0.77, 0},      {10.3, 10, 12, 0.96, 0},
      {11.7, 10, 12, 0.96, 0},       {12.4, 12, 15, 1.087, 0},    {14.6, 12, 15, 1.087, 0},
      {15.4, 15, 17, 1.03, 0},       {16.6, 15, 17, 1.03, 0},     {17.2, 17, 19.5, 0.985, 0},
      {19.1, 17, 19.5, 0.985, 0},    {20, 19.5, 22, 0.97, 0},     {21.5, 19.5, 22, 0.97, 0},
      {22.1, 22, 25, 0.94, 0},
      {8.3, 8, 10, 0, 0},  // a = 0: drawn from 0.82 to 0.90 of P
      {9.7, 8, 10, 0, 0},
      {6.55, 6.5, 7.2, 0.66, 0},
  };
  for (const auto& c : cases) {
    StepFrom(static_cast<float>(c.start));
    const double p = g.PrimeTarget;
    ASSERT_GT(p, c.low) << c.start;
    ASSERT_LE(p, c.high) << c.start;
    if (c.a == 0) {
      EXPECT_GE(g.CDRate, 0.82 * p + 0.6 - 1e-4) << c.start;
      EXPECT_LT(g.CDRate, 0.90 * p + 0.6 + 1e-4) << c.start;
    } else {
      EXPECT_NEAR(g.CDRate, c.a * (p - c.b) + 0.6, 1e-4) << c.start;
    }
  }
}

// Between a prime target of 8 and 10 the deposit rate is drawn from 0.82 to
// 0.90 of the target (plus the quarter term, 0.6 in 2035). Two hundred
// seeded steps from a target of 9 all land in that share, and the lowest and
// the highest draws come within half a hundredth of its ends.
TEST_F(RatesTest, TheDrawnDepositRateSpansItsShareOfThePrime) {
  g.Year = 2032;
  g.Quarter = 3;
  double lowest = 1, highest = 0;
  for (int run = 0; run < 200; ++run) {
    StepFrom(9);
    const double p = g.PrimeTarget;
    ASSERT_GE(p, 8);
    ASSERT_LE(p, 10);
    const double share = (g.CDRate - 0.6) / p;
    lowest = std::min(lowest, share);
    highest = std::max(highest, share);
  }
  EXPECT_GE(lowest, 0.82 - 1e-5);
  EXPECT_LT(lowest, 0.825);
  EXPECT_GT(highest, 0.895);
  EXPECT_LT(highest, 0.90 + 1e-5);
}

// ---- CreditLimits ----

TEST_F(RatesTest, TheMultipleFollowsThePostedRate) {
  const struct {
    float prime;
    int difficulty;
    double multiple;
  } cases[] = {{4, 3, 2.8},  {7, 3, 2.4},    {4, 2, 1.8},   {7, 1, 1.4},  {4.75f, 3, 2.5},
               {6.5, 3, 2.5}, {5.5f, 3, 2.5}, {20, 3, 2.0}, {1, 3, 3.0}};
  for (const auto& c : cases) {
    g.PrimeRate = c.prime;
    g.Difficulty = c.difficulty;
    g.CreditMultiple = 0;
    CreditLimits(g);
    EXPECT_NEAR(g.CreditMultiple, c.multiple, 1e-12) << c.prime << " " << c.difficulty;
  }
}

// Tightening is told only when the long-bond yield rose at least 10 % in
// six months with three or more rising months.
TEST_F(RatesTest, TheTighteningHeadlineNeedsRisingLongYields) {
  const std::string tight = "As rates rise, banks tighten lines of credit for corporations";
  const struct {
    std::initializer_list<double> history;
    bool told;
  } cases[] = {
      {{5.0, 5.1, 5.2, 5.3, 5.4, 5.5, 5.6}, true},   // +12 %, six rising months
      {{5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 5.4}, false},  // +8 %
      {{5.0, 6.0, 5.9, 5.8, 5.7, 5.6, 5.8}, false},  // +16 %, one rising month
      {{5.0, 5.0, 5.0, 5.1, 5.2, 5.3, 5.8}, true},   // +16 %, three rising months
  };
  for (const auto& c : cases) {
    LongBondHistory(c.history);
    g.Headline.clear();
    g.CreditMultiple = 2.8;
    g.PrimeRate = 7;
    CreditLimits(g);
    EXPECT_EQ(g.Headline == tight, c.told) << *(c.history.end() - 1);
  }
  // The first setting tells nothing.
  LongBondHistory({5.0, 5.1, 5.2, 5.3, 5.4, 5.5, 5.6});
  g.Headline.clear();
  g.CreditMultiple = 0;
  CreditLimits(g);
  EXPECT_EQ(g.Headline, "");
}

TEST_F(RatesTest, LooserCreditIsToldWhenLongYieldsFall) {
  LongBondHistory({6.0, 5.9, 5.8, 5.7, 5.6, 5.5, 5.3});
  g.CreditMultiple = 2.4;
  g.PrimeRate = 4;
  CreditLimits(g);
  EXPECT_EQ(g.Headline, "Banks grow more aggressive in lending, increasing loan limits");
}

// ---- RatingSpread ----

class SpreadTest : public RatesTest {
 protected:
  // n companies of industry 5 rated BB (6) and one of AAA (10): BB is far
  // over its share, AAA too.
  void Rated(int32_t count) {
    for (int32_t n = 131; n < 131 + count; ++n) {
      Corp(n, 5, "C" + std::to_string(n));
      g.CredRating(n) = 6;
      g.GR(n) = 5;
      g.Owner(n) = n;
      g.WorkingCapital(n) = 100;
    }
    g.GDPRate = 1;
  }
  // Runs the step many times for company e after a census at entity 250.
  void Spread(int32_t e, int runs) {
    for (int run = 0; run < runs; ++run) {
      g.COCNT = 251;
      RatingSpread(g);
      g.COCNT = e + 1;
      RatingSpread(g);
    }
  }
};

TEST_F(SpreadTest, FewerThanAHundredCompaniesCountedChangeNoGrowth) {
  Rated(98);
  Corp(250, 5, "CENSUS");
  g.CredRating(250) = 6;
  Spread(140, 200);
  EXPECT_EQ(g.RatedCount, 99);  // the census counts, but 99 is not above 99
  for (int32_t n = 131; n < 229; ++n) EXPECT_EQ(g.GR(n), 5) << n;
}

TEST_F(SpreadTest, AnOverRepresentedClassGrowsFaster) {
  Rated(150);
  Corp(250, 5, "CENSUS");
  g.CredRating(250) = 6;
  Spread(140, 200);
  EXPECT_EQ(g.RatedCount, 150);  // the census company is among them
  EXPECT_EQ(g.RatingCount(6), 1);
  EXPECT_EQ(g.RatingCount(5), -1);
  EXPECT_GT(g.GR(140), 5);
}

// ---- CutDemand ----

// Industry i is cut by the tick of entity 70 k + i when its capacity is
// short and its market turns: dear money for housing, dear oil for others.
TEST_F(RatesTest, DemandCutsTouchOnlyTheListedIndustries) {
  g.PrimeTarget = 30;
  g.OilPrice = 5;
  g.SilverPrice = 0;
  g.GoldPrice = 0;
  g.CornPrice = g.WheatPrice = 0;
  std::set<int32_t> cut;
  for (int32_t i = 0; i < 70; ++i) {
    g.IndCapacity(i) = 50;
    g.IndGrowth(i) = 0;
    g.TARG(i) = 0;
    g.IndDemand(i) = 1000;
  }
  for (int run = 0; run < 40; ++run) {
    for (int32_t c = 1401; c <= 1470; ++c) {
      Corp(c, 5, "X");
      g.COCNT = c;
      CutDemand(g);
    }
  }
  for (int32_t i = 0; i < 70; ++i)
    if (g.IndDemand(i) < 1000 || g.TARG(i) < 0) cut.insert(i);
  const std::set<int32_t> listed = {3, 5, 6, 15, 16, 23, 25, 50, 52, 53, 67, 68, 69};
  EXPECT_EQ(cut, listed);
  // The oil users only lose target points, never demand.
  EXPECT_EQ(g.IndDemand(3), 1000);
  EXPECT_LT(g.IndDemand(5), 1000);
}

// ---- DeficitSpending ----

TEST_F(RatesTest, ADeepRecessionBringsDeficitSpending) {
  for (int32_t m = 1; m <= 60; ++m) g.SP_LAST(m, kGdp) = m <= 20 ? -3 : 1;
  g.COCNT = 610;
  g.GDPRate = -3;
  g.GDPTarget = -5;
  g.Seed = 4;  // MOD 3 = 1
  DeficitSpending(g);
  EXPECT_EQ(g.Headline, "Government increases deficit spending, hopes to stimulate economy");
  EXPECT_GE(g.GDPTarget, 0);
  EXPECT_LT(g.GDPTarget, 4);
  // While the mortgage crisis runs nothing happens.
  g.Headline.clear();
  g.SubprimeStage = 2;
  g.GDPTarget = -5;
  DeficitSpending(g);
  EXPECT_EQ(g.Headline, "");
  EXPECT_EQ(g.GDPTarget, -5);
}

TEST_F(RatesTest, ABoomBringsRestraint) {
  for (int32_t m = 1; m <= 60; ++m) g.SP_LAST(m, kGdp) = m <= 19 ? 5 : 2;
  g.CentralBank = "Federal Reserve";
  g.COCNT = 1280;
  g.GDPRate = 4.5f;
  g.GDPTarget = 2.5f;
  DeficitSpending(g);
  EXPECT_EQ(g.Headline, "Federal Reserve taking various measures to slow price inflation");
  EXPECT_LT(g.GDPTarget, 0.5f);
}

// ---- ShaveGrowth ----

TEST_F(RatesTest, GrowthIsTrimmedInItsYearsOnly) {
  const struct {
    int32_t years, bubble;
    bool trims;
  } cases[] = {{11, 0, true}, {6, 0, false}, {12, 0, false}, {16, 0, true}, {11, 100, false}};
  for (const auto& c : cases) {
    g.Year = g.StartYear + c.years;
    g.ScenarioState = c.bubble;
    g.IDGRO(20) = 40;
    g.IDGRO(21) = -10;
    g.IDGRO(15) = 3;
    ShaveGrowth(g);
    EXPECT_EQ(g.IDGRO(20), c.trims ? 32 : 40) << c.years;
    EXPECT_EQ(g.IDGRO(21), c.trims ? -6 : -10) << c.years;  // 0.7 x -10 + 1
    EXPECT_EQ(g.IDGRO(15), c.trims ? 4 : 3) << c.years;     // the farm industry grows
  }
}

}  // namespace
}  // namespace tess::testing::rates_credit_test
