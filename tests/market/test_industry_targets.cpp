#include "market/industry_targets.h"

#include <cmath>
#include <set>
#include <string>

#include "shell/play/headlines.h"
#include "tests/market/fixture.h"
#include "text/strings.h"

namespace tess::testing::industry_targets_test {
namespace {

// A game in play under a neutral economy: growth between 1.5 and 3.3, the
// prime target between 4 and 6, crude at 100 dollars, grain and metals in
// their bands. Every industry has spare capacity, so that neither the demand
// scaling nor the supply-and-demand step moves anything, and a long-term
// rate of 0, so that no target moves by more than 2 points on its own.
class IndustryTargetsTest : public MarketTest {
 protected:
  IndustryTargetsTest() {
    g.GameLoaded = 1;
    g.Year = g.StartYear = 2030;
    g.Quarter = 1;  // industries 3, 7, 11, ... (k MOD 4 = 3) are left alone
    g.COCNT = 500;
    g.GDPRate = 2;
    g.PrimeTarget = 5;
    g.OilPrice = 1;
    g.WheatPrice = 5;
    g.CornPrice = 5;
    g.SilverPrice = 20;
    g.GoldPrice = 1000;
    g.MarketLevel = 1;
    g.EconFactor = 1;
    for (int k = 3; k <= 69; ++k) {
      g.IndCapacity(k) = 5;
      g.IndDemand(k) = 1000;
      g.IndName(k) = "Industry " + std::to_string(k);
    }
    Calm();
  }

  // Aims the next surprise at industry 21, whose growth is out of the
  // surprise's reach, and forgets the headlines of earlier calls.
  void Calm() {
    g.TargetCursor = 20;
    g.IndGrowth(21) = 10;
    for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
  }

  // The headline posted by the revision, "" when none.
  std::string Posted() { return g.Headlines(60); }
};

TEST_F(IndustryTargetsTest, SkippedIndustryKeepsItsTargetButItsDemandIsScaled) {
  const struct {
    int32_t quarter, skipped, revised;
  } cases[] = {{1, 3, 4}, {2, 6, 3}, {3, 5, 6}, {0, 4, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quarter);
    g.Quarter = c.quarter;
    g.GDPRate = 5;  // a boom: demand grows 10 % where the industry is fully sensitive
    for (int k : {c.skipped, c.revised}) {
      g.TARG(k) = 9;
      g.IndGrowth(k) = 4;
      g.IndDemand(k) = 1000;
    }
    GetNewTargRate(g);
    EXPECT_EQ(g.TARG(c.skipped), 9);
    EXPECT_EQ(g.IndGrowth(c.skipped), 4);
    if (GrowthGroup(c.skipped) == 4) {
      EXPECT_EQ(g.IndDemand(c.skipped), 1100);
    }
    EXPECT_NE(g.IndGrowth(c.revised), 4);
  }
}

TEST_F(IndustryTargetsTest, NewTargetIsTheMidpointOfTheLongTermRateAndItsRandomTerm) {
  const struct {
    int16_t vol;
    int lo, hi;  // (21 + 21 + term) / 2 rounded, for the term's whole range
  } cases[] = {{0, 20, 22}, {3, 19, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vol);
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
      g.rng.Seed(seed);
      Calm();
      g.IDGRO(10) = 21;
      g.IDVOL(10) = c.vol;
      g.TARG(10) = 21;
      GetNewTargRate(g);
      EXPECT_GE(g.TARG(10), c.lo);
      EXPECT_LE(g.TARG(10), c.hi);
      seen.insert(g.TARG(10));
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1));
  }
}

TEST_F(IndustryTargetsTest, ProjectionHeadlineWording) {
  const struct {
    std::string name;
    int16_t old_target;
    std::string headline;
    int16_t growth;  // one point toward the target, then 3 for the headline
  } cases[] = {
      {"Paper and forests", 10, "PAPER AND FORESTS industry growth seen improving in coming year.", 4},
      {"Paper and pulp mill", 10, "PAPER AND PULP MILL industry growth seen improving in coming year.", 4},
      {"Paper and pulp mills", 10, "PAPER AND PULP MILLS industry growth projections revised upward.", 4},
      {"Paper", 30, "PAPER industry growth projections sharply lowered.", -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Calm();
    g.IndName(10) = c.name;
    g.IDGRO(10) = 20;  // the new target is 20 to 22
    g.TARG(10) = c.old_target;
    g.IndGrowth(10) = 0;
    GetNewTargRate(g);
    EXPECT_EQ(Posted(), c.headline);
    EXPECT_EQ(g.IndGrowth(10), c.growth);
  }
}

TEST_F(IndustryTargetsTest, OnlyChangesAboveSevenPointsMakeHeadlines) {
  std::set<int> changes;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    g.rng.Seed(seed);
    Calm();
    g.IDGRO(10) = 20;
    g.TARG(10) = 13;
    GetNewTargRate(g);
    const int change = g.TARG(10) - 13;
    changes.insert(change);
    EXPECT_EQ(Posted().empty(), change <= 7);
  }
  EXPECT_TRUE(changes.count(7) == 1 && changes.count(8) == 1);
}

TEST_F(IndustryTargetsTest, EqualLargestChangesReportTheLowerIndustry) {
  g.IndName(10) = "Paper";
  g.IndName(13) = "Glass";
  bool tie = false;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    g.rng.Seed(seed);
    Calm();
    for (int k : {10, 13}) {
      g.IDGRO(k) = 20;
      g.TARG(k) = 10;
    }
    GetNewTargRate(g);
    const int c10 = g.TARG(10) - 10, c13 = g.TARG(13) - 10;
    tie = tie || c10 == c13;
    EXPECT_EQ(text::Left(Posted(), 5), c13 > c10 ? "GLASS" : "PAPER");
  }
  EXPECT_TRUE(tie);
}

TEST_F(IndustryTargetsTest, BandsBeforeTheRevision) {
  const struct {
    float level, target;
    float level_after;
    double factor_after;
    float target_after;
  } cases[] = {
      {0.54f, 12, 0.5f, 0.58, 9.5f},
      {0.55f, 9.7f, 0.55f, 1, 9.7f},
      {1.45f, -23, 1.45f, 1, -23},
      {1.46f, -30, 1.5f, 1.4, -23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    g.MarketLevel = c.level;
    g.EconFactor = 1;
    g.GDPTarget = c.target;
    GetNewTargRate(g);
    EXPECT_EQ(g.MarketLevel, c.level_after);
    EXPECT_EQ(g.EconFactor, c.factor_after);
    EXPECT_EQ(g.GDPTarget, c.target_after);
  }
}

TEST_F(IndustryTargetsTest, UnknownCapacityIsComputedForRevisedIndustriesOnly) {
  g.IndCapacity(10) = 0;
  g.IndCapacity(11) = 0;  // left alone in the first quarter
  GetNewTargRate(g);
  EXPECT_NE(g.IndCapacity(10), 0);
  EXPECT_EQ(g.IndCapacity(11), 0);
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.PassVal2, 0);
  EXPECT_EQ(g.PassVal3, 0);
}

TEST_F(IndustryTargetsTest, DemandFollowsABoomOrADownturn) {
  const struct {
    int32_t k;
    float gdp;
    double capacity;
    int64_t demand;
  } cases[] = {
      {3, 5, 5, 1100},      // 5 x (5 - 3) % = 10 %
      {3, 4.7f, 5, 1100},   // 8.5 % is above 8 %: 10 %
      {3, 4.5f, 5, 1075},   // 7.5 % is kept
      {4, 5, 5, 1015},      // less sensitive: 0.15 of 10 %
      {4, 5, 1, 1100},      // ... unless short of capacity
      {14, 5, 3, 1030},     // 0.3, raised to 0.5 only below 3 % short
      {14, 5, 2.9, 1050},
      {10, 5, 5, 1070},
      {48, 5, 5, 1000},     // counter-cyclical: unchanged
      {3, 5, 0, 1000},      // capacity not known yet
      {3, 5, 13.5, 1000},   // too short of capacity to grow
      {3, 2, 5, 1000},      // an ordinary year
      {3, -2, 12, 980},
      {3, -9, 12, 900},     // at most 10 %
      {3, -2, 5, 1000},     // not enough spare capacity to shrink
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k * 100 + c.gdp);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
      g.rng.Seed(seed);
      g.GDPRate = c.gdp;
      g.IndCapacity(c.k) = c.capacity;
      g.IndDemand(c.k) = 1000;
      NewIndRate(g, c.k);
      EXPECT_EQ(g.IndDemand(c.k), c.demand);
    }
  }
}

TEST_F(IndustryTargetsTest, RecoveryStoryLateInTheQuarter) {
  const struct {
    int32_t year, industry;
    std::string headline;
  } cases[] = {
      {2030, 9, "Strong price increases seen in copper, zinc, and other base metals."},
      {2031, 11, "Rate increases sticking, should boost profits of railroads."},
      {2032, 12, "Steel industry profits seen recovering, as demand for steel picks up."},
      {2033, 23, "Lease rates improving for ocean shipping companies, on stronger volume."},
      {2034, 25, "Trucking business finally picking up, reflecting economy's growth."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    Calm();
    g.Year = c.year;
    g.GDPRate = 3.2f;
    g.IndDemand(c.industry) = 0;  // an industry without demand rates low
    g.IndGrowth(c.industry) = 0;
    g.SelectedInd = c.industry;
    g.COCNT = 1400;
    GetNewTargRate(g);
    EXPECT_EQ(HeadlineListed(g, c.headline), 0);
    g.COCNT = 1401;
    GetNewTargRate(g);
    EXPECT_EQ(HeadlineListed(g, c.headline), 1);
    EXPECT_GE(g.IndGrowth(c.industry), 10);
    ASSERT_FALSE(Notices().empty());
    EXPECT_EQ(Notices().back(), c.headline);
  }
}

TEST_F(IndustryTargetsTest, ErrorNamesTheIndustryBeingRevised) {
  g.GDPRate = 5;
  g.IndDemand(10) = 9000000000000000000;  // 7 % more does not fit
  GetNewTargRate(g);
  errors.Expect("GetNewTargRate", kErrOverflow);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "GetNewTargRate");
  EXPECT_EQ(errors[0].diagnostic, "");
  EXPECT_EQ(errors[0].entity, 10);
}

// ---- Opening targets of a new game ----

// Neutral opening prices: no oil, grain, metal, housing or rate rule fires.
class OpeningTargetsTest : public IndustryTargetsTest {
 protected:
  OpeningTargetsTest() {
    g.GameLoaded = 0;
    g.OilTarget = 1;
    g.GoldPrice = 1500;
    g.HousingStarts = 1000;
    g.PrimeTarget = 7;
    g.FedRate = 7;
    g.MonetaryState = 1;
  }

  // Monthly history of the prime rate (series 1601) ending in the current
  // month: `step` a month over the last six months.
  void PrimeHistory(double step) {
    g.SP_LAST(0, 1601) = 10;
    for (int m = 0; m < 6; ++m) g.SP_LAST(10 - m, 1601) = 8 - m * step;
  }
};

TEST_F(OpeningTargetsTest, GoldBranchesStrictlyAboveAndBelowTheirBounds) {
  const struct {
    float gold;
    int16_t targ50;
  } cases[] = {{2100, 5}, {2101, 8}, {1350, 5}, {1349, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gold);
    g.GoldPrice = c.gold;
    g.TARG(50) = 5;
    OpeningIndustryTargets(g);
    EXPECT_EQ(g.TARG(50), c.targ50);
  }
}

TEST_F(OpeningTargetsTest, PreciousMetalsSeeGroupsAIJKInOrder) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    g.rng.Seed(seed);
    g.OilPrice = 0.4f;  // cheap oil takes a point: 29
    g.OilTarget = 0.8f;
    g.GDPRate = 3;      // oil below 1.25 in a good year takes the growth: 26
    g.GDPTarget = 2;
    g.GoldPrice = 2700; // 27 is above 26: 10 to 15 more
    g.SilverPrice = 30; // 30 is no longer above the target
    g.TARG(50) = 30;
    OpeningIndustryTargets(g);
    EXPECT_GE(g.TARG(50), 36);
    EXPECT_LE(g.TARG(50), 41);
  }
}

TEST_F(OpeningTargetsTest, OilRowsEachMoveTheirIndustryOnePoint) {
  const struct {
    float oil, oil_target, gdp, gdp_target;
    int16_t start, end;
    std::set<int> rows;
  } cases[] = {
      {1.5f, 1.3f, 0.95f, 2, 30, 29, {3, 11, 15, 16, 23, 25, 52, 53, 67, 68, 59}},
      {0.3f, 0.8f, 2, 3, -30, -29, {3, 11, 15, 16, 23, 25, 52, 53, 67, 68}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.oil);
    g.OilPrice = c.oil;
    g.OilTarget = c.oil_target;
    g.GDPRate = c.gdp;
    g.GDPTarget = c.gdp_target;
    for (int k : c.rows) g.TARG(k) = c.start;
    for (int k : {7, 8, 50}) g.TARG(k) = 40 * (c.start > 0 ? 1 : -1);  // out of reach
    OpeningIndustryTargets(g);
    for (int k : c.rows) EXPECT_EQ(g.TARG(k), c.end) << k;
    for (int k : {7, 8, 50}) EXPECT_EQ(g.TARG(k), 40 * (c.start > 0 ? 1 : -1)) << k;
  }
}

TEST_F(OpeningTargetsTest, MiddlingHousingLeavesTheDecisionToThePrimeRateRun) {
  const struct {
    int32_t housing;
    double step;  // monthly move of the prime rate
    float prime;
    int lo5, hi5, lo6, hi6, lo60, hi60;
  } cases[] = {
      {800, 0.5, 5, 10, 16, 10, 17, 10, 16},   // a rising run with low rates
      {1200, 0.5, 5, 10, 16, 10, 17, 10, 16},
      {1000, 0, 5, 10, 10, 10, 10, 10, 10},    // no run
      {1000, -0.5, 9, 4, 10, 3, 10, 4, 10},    // a falling run with high rates
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.housing * 10 + c.step);
    bool moved = false;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      g.rng.Seed(seed);
      g.HousingStarts = c.housing;
      g.PrimeTarget = c.prime;
      PrimeHistory(c.step);
      for (int k : {5, 6, 60}) g.TARG(k) = 10;
      OpeningIndustryTargets(g);
      EXPECT_GE(g.TARG(5), c.lo5);
      EXPECT_LE(g.TARG(5), c.hi5);
      EXPECT_GE(g.TARG(6), c.lo6);
      EXPECT_LE(g.TARG(6), c.hi6);
      EXPECT_GE(g.TARG(60), c.lo60);
      EXPECT_LE(g.TARG(60), c.hi60);
      moved = moved || g.TARG(5) != 10 || g.TARG(6) != 10 || g.TARG(60) != 10;
    }
    EXPECT_EQ(moved, c.step != 0);
  }
}

TEST_F(OpeningTargetsTest, LastGroupGetsABaseGrowthOfAtLeastTwo) {
  const std::set<int> group = {3,  9,  10, 11, 12, 13, 18, 20, 23, 24, 25, 33, 35, 36, 37, 38, 40, 41,
                               42, 44, 45, 47, 49, 51, 52, 53, 54, 58, 59, 60, 67, 68};
  g.BaseGrowth(9) = 5;
  g.TARG(10) = 4;
  OpeningIndustryTargets(g);
  for (int k = 3; k <= 69; ++k) {
    const int expected = k == 9 ? 5 : (group.count(k) ? 2 : 0);
    EXPECT_EQ(g.BaseGrowth(k), expected) << k;
  }
  EXPECT_EQ(g.TARG(10), 4);  // an ordinary year moves no target of the group
}

}  // namespace
}  // namespace tess::testing::industry_targets_test
