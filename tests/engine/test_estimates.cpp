// Expectations: the management drift of young companies, the analysts'
// estimate changes for the company the player looks at, and the grading wave
// over one industry at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine_tables.h"
#include "engine/news/estimates.h"
#include "market/projected_earnings.h"
#include "shell/play/headlines.h"
#include "tests/engine/tick_fixture.h"

namespace tess::testing::estimates_test {
namespace {

class ExpectationsTest : public TickTest {
 protected:
  ExpectationsTest() { Seat(2); }
  bool Listed(const std::string& text) { return HeadlineListed(g, text) == 1; }
  void ClearNews() {
    for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
  }
};

// ---- Management drift ----------------------------------------------------------

TEST_F(ExpectationsTest, YoungCompaniesThatSpendLittleLoseManagementOnceAYear) {
  const struct {
    int32_t n;
    int32_t quarter;
    double pl1, pl2, pl4;
    int32_t difficulty;
    int16_t spend;
    int32_t industry;
    int32_t drop;
  } cases[] = {
      {301, 1, 0, 0, 0, 2, 0, 5, 3},    // no profit at all: 1 + 1 + 1
      {301, 1, 0, 0, 0, 1, 0, 5, 2},    // the easiest level forgives the year before
      {301, 1, 5, 0, 0, 2, 0, 5, 2},    // a profit last year
      {301, 1, 5, 5, 0, 2, 0, 5, 1},
      {302, 2, 5, 5, 0, 2, 0, 1, 1},    // a bank too
      {301, 2, 0, 0, 0, 2, 0, 5, 0},    // not its quarter
      {300, 4, 0, 0, 0, 2, 0, 5, 0},    // a multiple of four never drifts
      {301, 1, 0, 0, 7, 2, 0, 5, 0},    // a profit four years back: not young
      {301, 1, 0, 0, 0, 2, 14, 5, 0},   // spending at the top of the draw
      {301, 1, 0, 0, 0, 2, 0, 70, 0},   // a holding company
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.n << " q" << c.quarter << " drop " << c.drop);
    Corp(c.n, c.industry, "YNG");
    g.Quarter = c.quarter;
    g.PL1(c.n) = c.pl1;
    g.PL2(c.n) = c.pl2;
    g.PL4(c.n) = c.pl4;
    g.Difficulty = c.difficulty;
    g.SpendRate(c.n) = c.spend;
    g.MgmtQuality(c.n) = 10;
    g.COCNT = c.n;
    MgmtDrift(g);
    EXPECT_EQ(g.MgmtQuality(c.n), 10 - c.drop);
    g.ST(c.n) = 0;
  }
}

// A company spending in the middle of the range drifts only when the draw
// of 4..14 comes out above its spending.
TEST_F(ExpectationsTest, MiddlingSpendingDriftsSometimes) {
  Corp(301, 5, "YNG");
  g.Quarter = 1;
  g.PL1(301) = g.PL2(301) = 5;
  g.SpendRate(301) = 9;
  g.COCNT = 301;
  int drifted = 0;
  for (int i = 0; i < 100; ++i) {
    const int32_t before = g.MgmtQuality(301);
    MgmtDrift(g);
    drifted += before - g.MgmtQuality(301);
  }
  EXPECT_GT(drifted, 20);
  EXPECT_LT(drifted, 80);
}

// ---- Estimate changes ------------------------------------------------------------

class EstimateTest : public ExpectationsTest {
 protected:
  static constexpr int32_t kSel = 300;
  EstimateTest() {
    for (int32_t b = 11; b <= 60; ++b) g.CorpName(b) = "Big Bank";
    Profitable(kSel, "SELC");
    g.Selected = kSel;
    g.COCNT = 12;  // a company 24..611 ahead of the cursor takes its projection at once
    g.Seed = 10;
  }
  // A well-run company of an industry running a fifth short of capacity.
  void Profitable(int32_t n, const std::string& sym) {
    Corp(n, 5, sym, 100);
    g.WorkingCapital(n) = 5000;
    g.BusinessAssets(n) = 600;
    g.Cash(n) = 500;
    g.MgmtQuality(n) = 30;
    g.IndDemand(5) += 6250;
  }
  // The projection a sweep will find for n, without disturbing the draws.
  // A first projection settles what valuing the company leaves behind (its
  // rating, its controller).
  double Projection(int32_t n) {
    const double stored = g.ProjEarn(n);
    EquityEarnings(g, n);
    g.ProjEarn(n) = stored;
    g.PendingCharge(n) = 0;
    const Rng saved = g.rng;
    const double e = EquityEarnings(g, n);
    g.rng = saved;
    g.PendingCharge(n) = 0;
    return e;
  }
  // The stored estimate that makes the new one `ratio` times it, rounding
  // toward no change.
  void OldEstimate(int32_t n, double e1, double ratio) {
    double e0 = e1 / ratio;
    if (ratio > 1)
      while (ratio * e0 < e1) e0 = std::nextafter(e0, 1e300);
    else
      while (ratio * e0 > e1) e0 = std::nextafter(e0, -1e300);
    g.ProjEarn(n) = e0;
  }
};

TEST_F(EstimateTest, AChangeOfMoreThanATenthIsAnnounced) {
  const struct {
    double ratio;
    bool headline;
    double value;
  } cases[] = {{1.1, false, 100}, {1.15, true, 101}, {1 / 1.1, false, 100}, {1 / 1.15, true, 98.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    ClearNews();
    g.MktValue(kSel) = 100;
    g.PricePremium(kSel) = 20;
    const double e1 = Projection(kSel);
    ASSERT_GT(0.01 * e1, 0.15);
    OldEstimate(kSel, e1, c.ratio);
    EstimateChange(g);
    EXPECT_DOUBLE_EQ(g.ProjEarn(kSel), e1);
    EXPECT_EQ(Listed("SELC"), c.headline);
    EXPECT_DOUBLE_EQ(g.MktValue(kSel), c.value);
    if (c.ratio > 1.1) {
      EXPECT_GE(g.PricePremium(kSel), 30);
      EXPECT_LE(g.PricePremium(kSel), 40);
    } else if (c.ratio < 1 / 1.1) {
      EXPECT_EQ(g.PricePremium(kSel), 17);
    } else {
      EXPECT_EQ(g.PricePremium(kSel), 20);
    }
  }
  EXPECT_TRUE(errors.empty());
}

// The wording follows the running counter: an analyst's estimate or target,
// or the company's own guidance.
TEST_F(EstimateTest, TheWordingFollowsTheCounter) {
  const struct {
    int32_t seed;
    double ratio;
    std::string headline;  // "#" stands for the estimate per share
  } cases[] = {
      {10, 2, "SELC (SELC Corp) raises earnings guidance to # per share."},
      {16, 2, "Big Bank boosts earnings target for SELC to # per share."},
      {12, 2, "Big Bank lifts earnings estimate for SELC to # per share."},
      {13, 0.5, "SELC (SELC Corp) reduces earnings guidance to # per share."},
      {10, 0.5, "Big Bank cuts earnings target for SELC to # per share."},
      {12, 0.5, "Big Bank slashes earnings estimate for SELC to # per share."},
      {14, 0.5, "Big Bank lowers earnings estimate for SELC to # per share."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headline);
    ClearNews();
    g.Seed = c.seed;
    const double e1 = Projection(kSel);
    g.ProjEarn(kSel) = e1 / c.ratio;
    EstimateChange(g);
    char eps[32];
    std::snprintf(eps, sizeof eps, "%.2f", 0.01 * e1);
    std::string expected = c.headline;
    expected.replace(expected.find('#'), 1, eps);
    EXPECT_EQ(g.Headlines(60), expected);
  }
}

// One headline a call: the first of the selected and the last selected
// company; the later one gets its new estimate but no news and no move.
TEST_F(EstimateTest, OneHeadlineACall) {
  Profitable(400, "LAST");
  g.LastCorp = 400;
  Profitable(500, "OTHR");
  g.ProjEarn(kSel) = 1;
  g.ProjEarn(400) = 1;
  g.ProjEarn(500) = 1;
  EstimateChange(g);
  EXPECT_TRUE(Listed("SELC"));
  EXPECT_FALSE(Listed("LAST"));
  EXPECT_DOUBLE_EQ(g.MktValue(400), 100);
  EXPECT_NE(g.ProjEarn(400), 1);
  EXPECT_NE(g.ProjEarn(500), 1);
}

// A selected company without shares makes no headline, and the sweep goes
// on: the last selected company is announced and every estimate is fresh.
TEST_F(EstimateTest, ACompanyWithoutSharesIsPassedOver) {
  g.Shares(kSel) = 0;
  g.ProjEarn(kSel) = 1;
  Profitable(400, "LAST");
  g.LastCorp = 400;
  Profitable(500, "OTHR");
  g.ProjEarn(400) = 1;
  g.ProjEarn(500) = 1;
  EstimateChange(g);
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(Listed("SELC"));
  EXPECT_TRUE(Listed("LAST"));
  EXPECT_NE(g.ProjEarn(500), 1);
}

TEST_F(EstimateTest, GoneCompaniesLoseTheirEstimateAndAPendingHeadlineGoesFirst) {
  g.ST(450) = 2;
  g.ProjEarn(450) = 77;
  g.Headline = "Something pending";
  EstimateChange(g);
  EXPECT_EQ(g.ProjEarn(450), 0);
  EXPECT_TRUE(Listed("Something pending."));
}

// An industry-37 company may speak for the analysts instead of a bank.
TEST_F(EstimateTest, AnAnalystFirmMaySpeak) {
  Corp(200, 37, "ANLY");
  g.CorpName(200) = "Analyst House";
  int firm = 0, bank = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    g.rng.Seed(seed);
    ClearNews();
    g.Seed = 12;
    g.MktValue(kSel) = 100;
    g.ProjEarn(kSel) = 1;
    EstimateChange(g);
    firm += Listed("Analyst House lifts") ? 1 : 0;
    bank += Listed("Big Bank lifts") ? 1 : 0;
  }
  EXPECT_GT(firm, 0);
  EXPECT_GT(bank, firm);
}

// ---- The grading wave --------------------------------------------------------------

class GradesTest : public ExpectationsTest {
 protected:
  GradesTest() {
    hp.clock.Set({2026, 1, 1, 9, 0, 30, 0.0});
    g.GDPRate = 3;
    for (int i = 0; i <= 69; ++i) {
      g.IndName(i) = "INDUSTRY " + std::to_string(i);
      g.TARG(i) = 5;
      g.IndDemand(i) = 1000;
    }
    g.IndName(9) = "SOFTWARE";
  }
  // A running wave over software at the stage, turning at the peak.
  void Wave(int32_t stage, int16_t peak) {
    g.BubbleInd = 9;
    g.BubbleStage = stage;
    g.GradePeak = peak;
  }
};

TEST_F(GradesTest, AWaveStartsAt80AndClimbsBy6ThenBy2) {
  g.rng.Seed(3);
  AnalystGrades(g);
  ASSERT_GT(g.BubbleInd, 0);
  EXPECT_EQ(g.BubbleStage, 80);
  EXPECT_EQ(g.GradePeak % 2, 0);
  EXPECT_GE(g.GradePeak, 160);
  EXPECT_LE(g.GradePeak, 260);
  EXPECT_TRUE(g.GradedInds.test(static_cast<size_t>(g.BubbleInd)));
  g.GradePeak = 260;
  std::vector<int32_t> stages;
  for (int i = 0; i < 13; ++i) {
    AnalystGrades(g);
    stages.push_back(g.BubbleStage);
  }
  EXPECT_EQ(stages, (std::vector<int32_t>{86, 92, 98, 104, 110, 116, 122, 128, 134, 140, 142, 144, 146}));
}

TEST_F(GradesTest, AtTheTopAnalystsCallTheIndustryOverOrUndervalued) {
  const struct {
    int32_t stage;
    int second;
    const char* headline;  // empty: none
    int64_t demand;
    int32_t next;
  } cases[] = {
      {200, 20, "Analysts say software stocks are overvalued.", 1050, 202},
      {200, 21, "Analysts say software stocks are undervalued.", 1050, 202},
      {201, 5, "Analysts say software stocks are overvalued.", 1000, 191},
      {198, 5, "", 1000, 200},
      {103, 5, "", 1000, 101},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    ClearNews();
    hp.clock.Set({2026, 1, 1, 9, 0, c.second, 0.0});
    g.IndDemand(9) = 1000;
    Wave(c.stage, 240);
    AnalystGrades(g);
    EXPECT_EQ(g.Headlines(60), c.headline);
    EXPECT_EQ(g.IndDemand(9), c.demand);
    EXPECT_EQ(g.BubbleStage, c.next);
  }
}

TEST_F(GradesTest, PastItsPeakTheWaveFallsAndDemandWithIt) {
  Wave(162, 160);
  AnalystGrades(g);
  EXPECT_EQ(g.BubbleStage, 159);
  EXPECT_EQ(g.IndDemand(9), 950);
  AnalystGrades(g);
  EXPECT_EQ(g.BubbleStage, 149);
  EXPECT_EQ(g.IndDemand(9), 950);
}

// The demand of banks and insurers is not the analysts' to move.
TEST_F(GradesTest, BanksAndInsurersKeepTheirDemand) {
  g.BubbleInd = 2;
  g.BubbleStage = 200;
  g.GradePeak = 240;
  AnalystGrades(g);
  EXPECT_EQ(g.IndDemand(2), 1000);
  EXPECT_EQ(g.BubbleStage, 202);
}

// Each industry has one wave a run: once every gradable industry had its
// wave, no new one starts.
TEST_F(GradesTest, EachIndustryHasOneWaveARun) {
  for (int i = 3; i <= 69; ++i) g.TARG(i) = i == 5 || i == 6 ? 5 : 2;
  g.GradedInds.set(1);
  g.GradedInds.set(2);
  std::vector<int32_t> waves;
  for (int call = 0; call < 600; ++call) {
    const int32_t before = g.BubbleInd;
    AnalystGrades(g);
    if (g.BubbleInd != 0 && g.BubbleInd != before) waves.push_back(g.BubbleInd);
  }
  ASSERT_EQ(waves.size(), 2u);
  EXPECT_NE(waves[0], waves[1]);
  EXPECT_EQ(g.BubbleInd, 0);
}

TEST_F(GradesTest, TheStartIsToldWhenTheClockEndsIn7) {
  const struct {
    int second;
    bool told;
  } cases[] = {{37, true}, {36, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    ClearNews();
    g.GradedInds.reset();
    for (int i = 1; i <= 69; ++i) g.TARG(i) = i == 9 ? 5 : 0;
    for (int i = 1; i <= 2; ++i) g.GradedInds.set(static_cast<size_t>(i));
    hp.clock.Set({2026, 1, 1, 9, 0, c.second, 0.0});
    g.BubbleInd = g.BubbleStage = 0;
    for (int call = 0; call < 50 && g.BubbleInd == 0; ++call) AnalystGrades(g);
    ASSERT_EQ(g.BubbleInd, 9);
    const std::string word = g.GradePeak > 190 ? "down" : "up";
    EXPECT_EQ(Listed("Top stock analyst " + word + "grades software industry."), c.told);
  }
}

// The storylines hold the analysts back; a shrinking economy ends a wave.
TEST_F(GradesTest, StorylinesAndRecessionsStopTheWave) {
  const struct {
    const char* name;
    std::function<void(GameState&)> setup;
    int32_t ind, stage;
  } cases[] = {
      {"a scenario", [](GameState& s) { s.ScenarioState = 101; }, 9, 150},
      {"oil crisis, weak growth", [](GameState& s) { s.OilCrisis = 1; s.GDPRate = 0.1f; }, 0, 0},
      {"mortgage crisis, weak growth", [](GameState& s) { s.SubprimeStage = 3; s.GDPRate = 0.1f; }, 0, 0},
      {"oil crisis, growth", [](GameState& s) { s.OilCrisis = 1; s.GDPRate = 0.3f; }, 9, 152},
      {"recession", [](GameState& s) { s.GDPRate = -1.5f; }, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.ScenarioState = 0;
    g.OilCrisis = 0;
    g.SubprimeStage = 0;
    g.GDPRate = 3;
    c.setup(g);
    Wave(150, 240);
    AnalystGrades(g);
    EXPECT_EQ(g.BubbleInd, c.ind);
    EXPECT_EQ(g.BubbleStage, c.stage);
  }
}

}  // namespace
}  // namespace tess::testing::estimates_test
