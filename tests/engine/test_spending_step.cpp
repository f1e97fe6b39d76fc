/*
 * Runs single steps of a company's quarterly tick on small hand-built industries and checks
 * margin, profit, growth, antitrust, management drift, the market-share push and breakthrough
 * news. A test builds its companies first, then overrides single values, because the builder
 * resets them. It then runs one block with a tick context. Results come back in two places: the
 * books in g hold the lasting changes, and the context holds the margin, the share and the values
 * at the start of the step. Outcomes that vary with chance are checked as ranges.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tick/quarter_blocks.h"
#include "market/market_tables.h"
#include "market/valuation.h"
#include "tests/engine/books_fixture.h"
#include "text/numbers.h"
#include "text/single.h"

namespace tess::testing::spending_step_test {
namespace {

class SpendingTest : public BooksTest {
 protected:
  SpendingTest() {
    g.MonetaryState = 1;  // neutral: growth targets apply
    g.PrimeTarget = 6;
  }

  // Company n of industry `ind` with working capital wc.
  void Company(int32_t n, int32_t ind, double wc) {
    // Growth, management quality, spending, cash and profit are all set back to zero below, so a
    // test must set its own values after this call, and a loop can reuse the same company number
    // for each case.
    Corp(n, ind, "C" + std::to_string(n));
    g.WorkingCapital(n) = wc;
    g.BA(n) = 11;
    g.Cash(n) = g.PL(n) = 0;
    g.GR(n) = 0;
    g.MgmtQuality(n) = 0;
    g.SpendRate(n) = 0;
  }

  // Runs the spending step on a new context. The margin text stands for last quarter's margin in
  // percent. The context is returned by value, while changes to the company stay in g.
  TickContext Spend(int32_t n, const std::string& margin_text = "") {
    TickContext t = Ctx(n);
    t.MARGINTXT = margin_text;
    SpendingBlock(g, t);
    return t;
  }
};

// ---- Margin and profit ----

TEST_F(SpendingTest, TheMarginIsManagementPlusShareLessSpendingWithinItsBounds) {
  const struct {
    int32_t mgmt;
    double low, high;  // the margin's range, %
  } cases[] = {{100, 61, 65}, {-100, -25, -25}};
  for (const auto& c : cases) {
    Company(500, 5, 1000);  // alone in its industry, which it supplies exactly
    g.IndDemand(5) = 1000;
    // The first case may land anywhere from 61 to 65 %, but the second must hit the lower bound of
    // -25 % exactly, so its low and high are equal.
    g.MgmtQuality(500) = c.mgmt;
    const TickContext t = Spend(500);
    EXPECT_GE(t.Margin * 100, c.low - 1e-9) << c.mgmt;
    EXPECT_LE(t.Margin * 100, c.high + 1e-9) << c.mgmt;
    // The text holds percent and t.Margin a fraction: 0.13 goes with a text that reads as 13.
    EXPECT_NEAR(text::Val(t.MARGINTXT), t.Margin * 100, 1e-9) << c.mgmt;
  }
  Company(500, 5, 1000);
  g.IndDemand(5) = 1000;
  g.MgmtQuality(500) = 10;
  g.SpendRate(500) = 2;
  const TickContext t = Spend(500);
  // A share of 100 % gives 0.2 x 100 - 4 = 16, above 8: 5. No demand gap.
  EXPECT_NEAR(t.Margin * 100, g.MgmtQuality(500) + 5 - 2, 1e-9);
  EXPECT_EQ(t.SpendAtStart, 2);
  EXPECT_EQ(t.MSHARE, 100);
}

TEST_F(SpendingTest, TheOperatingProfitComesFromTheLastQuartersMarginText) {
  Company(500, 5, 1000);
  g.IndDemand(5) = 1000;
  const TickContext t = Spend(500, "12.0");
  EXPECT_EQ(t.MARGINTXT, "12.0");
  // 12 % of 1000 is 120, and a twentieth of that is a quarter's profit of about 6. Cash and profit
  // both started at zero, so they must end equal.
  EXPECT_NEAR(g.PL(500), 12 * 0.01_sgl * 0.05_sgl * 1000, 1e-9);
  EXPECT_NEAR(g.Cash(500), g.PL(500), 1e-12);
}

// ---- Growth ----

TEST_F(SpendingTest, ADominantCompanyStopsGrowingUnlessMoneyIsEased) {
  for (const int16_t policy : {int16_t{1}, int16_t{2}, int16_t{0}}) {
    g.MonetaryState = policy;
    Company(500, 5, 1000);
    g.IndDemand(5) = 1000;
    g.GR(500) = 20;
    // Cleared on each pass; otherwise the 500 left by the pass before would satisfy the check
    // below by itself.
    g.Defendant = 0;
    const TickContext t = Spend(500);
    EXPECT_EQ(g.Defendant, 500);
    if (policy >= 1) {
      EXPECT_EQ(g.GR(500), -10) << policy;
    } else {
      // While money is eased the rate drifts back to 1..3 below its start.
      EXPECT_GE(g.GR(500), 17);
      EXPECT_LE(g.GR(500), 19);
    }
    EXPECT_EQ(t.GrowthAtStart, 20);
  }
}

TEST_F(SpendingTest, AGrowthRateAboveSixtyFallsBackToFiftyFive) {
  Company(500, 4, 1000);  // 5 % of its industry
  Company(501, 4, 19000);
  g.IndDemand(4) = 20000;
  g.MgmtQuality(500) = 60;
  g.CredRating(500) = 9;
  // 59 is still under sixty, so the step has to raise the rate past the limit before it can drop
  // back to 55.
  g.GR(500) = 59;
  g.Difficulty = 0;
  Spend(500);
  EXPECT_EQ(g.GR(500), 55);
}

TEST_F(SpendingTest, ALargeShareMakesTheCompanyTheNextAntitrustDefendant) {
  // With seed 5 the share must exceed 55 %, with seed 10 it must exceed 50 %; each limit is tested
  // at its value and one point above. The last row shows that a defendant already named, 77, is
  // not replaced even at 90 %.
  const struct {
    int32_t seed, share, defendant_before, defendant_after;
  } cases[] = {{5, 56, 0, 500}, {5, 55, 0, 0}, {10, 51, 0, 500}, {10, 50, 0, 0}, {5, 90, 77, 77}};
  for (const auto& c : cases) {
    // The two working capitals add up to 1000, so a share of 56 gives 560 of 1000, which is 56 %.
    Company(500, 5, 10 * c.share);
    Company(501, 5, 10 * (100 - c.share));
    g.IndDemand(5) = 1000;
    g.Seed = c.seed;
    g.Defendant = c.defendant_before;
    const TickContext t = Spend(500);
    EXPECT_EQ(t.MSHARE, c.share);
    EXPECT_EQ(g.Defendant, c.defendant_after) << c.seed << " " << c.share;
  }
}

TEST_F(SpendingTest, APoorReturnOnEquityCutsGrowthButNoNetWorthMeansNoCheck) {
  for (const double net_worth : {1000.0, 0.0}) {
    Company(500, 5, 1000);
    Company(501, 5, 9000);  // a share of 10 %
    g.IndDemand(5) = 10000;
    g.TARG(5) = 30;
    g.MgmtQuality(500) = 20;
    // A loss of 50 on a net worth of 1000 is the return of -5 %. With a net worth of zero there is
    // nothing to divide by, so growth must stay at 12 and no error may be recorded.
    g.PL1(500) = -50;
    g.LastNetWorth(500) = net_worth;
    g.GR(500) = 12;
    Spend(500);
    if (net_worth == 0) {
      EXPECT_EQ(g.GR(500), 12);
    } else {
      EXPECT_GE(g.GR(500), 1);  // a return of -5 % is below 20
      EXPECT_LE(g.GR(500), 10);
    }
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(SpendingTest, ManagementDriftsAndATakeoverTargetPullsItselfTogether) {
  Company(500, 5, 1000);
  g.MgmtQuality(500) = 0;
  g.SpendRate(500) = 10;
  // Set before the block runs: the target's quality must rise from 0 to between 2 and 10, and its
  // spending must fall from 10 to 3.
  g.TakeoverTarget = 500;
  TickContext t = Ctx(500);
  MgmtDriftBlock(g, t);
  EXPECT_GE(g.MgmtQuality(500), 2);
  EXPECT_LE(g.MgmtQuality(500), 10);
  EXPECT_EQ(g.SpendRate(500), 3);
  EXPECT_EQ(t.LABEL, "29950");
}

TEST_F(SpendingTest, ASmallCompanyWithAThinMarginReleasesWorkingCapital) {
  // The first row releases 20 of its 300. Each later row changes one thing, the capital, the
  // margin or the company number, and that alone must stop the release.
  const struct {
    int32_t n;
    double wc, margin, wc_after;
  } cases[] = {{500, 300, 0.05, 280}, {500, 600, 0.05, 600}, {500, 300, 0.15, 300}, {100, 300, 0.05, 300}};
  for (const auto& c : cases) {
    Company(c.n, 5, c.wc);
    SpendGrowthEffect(g, c.n, c.margin, 5, 10);
    EXPECT_NEAR(g.WorkingCapital(c.n), c.wc_after, 1e-9) << c.n << " " << c.wc << " " << c.margin;
    // What leaves working capital must arrive as cash, which started at zero: 300 - 280 = 20.
    EXPECT_NEAR(g.Cash(c.n), c.wc - c.wc_after, 1e-9);
  }
}

// ---- Market-share push ----

class BoostTest : public SpendingTest {
 protected:
  // Companies first..first+count-1 that pass every test of the push.
  void Pushers(int32_t first, int32_t count) {
    for (int32_t n = first; n < first + count; ++n) {
      Company(n, 5, 100);
      g.Country(n) = 8;
      g.MgmtQuality(n) = 15;
      g.Cash(n) = 100000;
    }
  }

  // The books' counter and the context's N must name the same company. The number chosen decides
  // which range of companies is scanned: 117 reaches those from 140, and 1213 those from 900.
  void EventsAt(int32_t cocnt) {
    g.COCNT = cocnt;
    TickContext t;
    t.N = cocnt;
    CorpEventsBlock(g, t);
  }

  // Company() leaves growth at 0, so a rate of exactly 20 marks a company that has pushed.
  std::vector<int32_t> Pushed(int32_t first, int32_t count) const {
    std::vector<int32_t> out;
    for (int32_t n = first; n < first + count; ++n)
      if (g.GR(n) == 20) out.push_back(n);
    return out;
  }
};

TEST_F(BoostTest, ThreeCompaniesOfTheScannedRangePushForMarketShare) {
  g.Difficulty = 2;
  g.CreditMultiple = 2.5;
  g.IndCapacity(5) = 20;
  Pushers(140, 40);
  Pushers(900, 40);
  // Works out the credit available to one pusher. The assertion after it confirms the setup, since
  // without enough credit a missing push would prove nothing about the scan.
  CorpInfoItems(g, 140);
  ASSERT_GE(g.CreditAvail, 3000);
  EventsAt(117);
  const std::vector<int32_t> early = Pushed(140, 40);
  // Must be an ASSERT, because early.back() is read below and is undefined on an empty vector.
  ASSERT_EQ(early.size(), 3u);
  EXPECT_TRUE(Pushed(900, 40).empty());
  EXPECT_TRUE(Posted(g.Sym(early.back()) + " seeking to increase market share in its industry."));
  // The scan stopped at the third push.
  for (int32_t n = early.back() + 1; n < 180; ++n) EXPECT_EQ(g.GR(n), 0) << n;

  EventsAt(1213);
  EXPECT_EQ(Pushed(900, 40).size(), 3u);
  // Growth rates persist in g, so an unchanged list shows that the second scan left the first
  // range alone.
  EXPECT_EQ(Pushed(140, 40), early);
}

TEST_F(BoostTest, NoPushAtTheLowestDifficultiesOrInAnIndustryWithoutUnmetDemand) {
  const struct {
    int32_t difficulty;
    double capacity;
  } cases[] = {{1, 20}, {0, 20}, {3, 14}};
  for (const auto& c : cases) {
    g.Difficulty = c.difficulty;
    g.IndCapacity(5) = c.capacity;
    Pushers(140, 40);
    EventsAt(117);
    EXPECT_TRUE(Pushed(140, 40).empty()) << c.difficulty;
  }
}

// ---- Turnaround and breakthrough news ----

TEST_F(SpendingTest, AMiddlingSpenderGainsOnlyInOneQuarterOfAFourYearCycle) {
  // Year plus quarter is 2031 in each of the three rows that gain a point, as in 2028 + 3 or 2030
  // + 1. The other rows add up to 2032 or 2029 and gain nothing.
  const struct {
    int32_t year, quarter, delta;
  } cases[] = {{2028, 3, 1}, {2029, 2, 1}, {2030, 1, 1}, {2030, 2, 0}, {2031, 1, 0}, {2028, 1, 0}};
  for (const auto& c : cases) {
    Company(500, 5, 1000);
    g.SpendRate(500) = 4;
    g.MgmtQuality(500) = 0;
    g.Year = c.year;
    g.Quarter = c.quarter;
    TickContext t = Ctx(500);
    TurnaroundNews(g, t);
    EXPECT_EQ(g.MgmtQuality(500), c.delta) << c.year << " Q" << c.quarter;
    EXPECT_EQ(t.R1, 4);
  }
}

class BreakthroughTest : public SpendingTest {
 protected:
  // Runs the news step for high spenders of industry `ind` until one makes
  // a breakthrough; returns it, or 0.
  // With `held` the current player holds each candidate.
  int32_t FirstBreakthrough(int32_t ind, int32_t from, bool held = false) {
    for (int32_t n = from; n < from + 400; ++n) {
      Company(n, ind, 1000);
      g.SpendRate(n) = 40;
      g.CredRating(n) = 5;
      if (held) PlayerHolds(g.PLAYER, n, 100);
      TickContext t = Ctx(n);
      TurnaroundNews(g, t);
      // The price starts at 10 and is used as the signal: a changed price means a breakthrough.
      // Returning at once leaves g.Seed and the newest headline as that company's step left them.
      if (g.MktValue(n) != 10) return n;
    }
    return 0;
  }
};

TEST_F(BreakthroughTest, AResearchBreakthroughLiftsTheStockAndMakesTheNews) {
  g.Quarter = 2;
  const int32_t n = FirstBreakthrough(3, 131);
  ASSERT_NE(n, 0);
  EXPECT_DOUBLE_EQ(g.MktValue(n), 10 * 1.07_sgl);
  // The wording depends on the seed as it stands after the step, so it is read here and the
  // sentence rebuilt from it. Seed 12 gives 5, 2 and 0 as remainders: "discloses major new
  // technical breakthrough."
  const int32_t seed = g.Seed;
  const std::string expected = g.Sym(n) + (seed % 7 > 4 ? " disclos" : " announc") + "es " +
                               (seed % 5 > 2 ? "important " : "major new ") +
                               (seed % 4 > 1 ? "discovery in R&D program." : "technical breakthrough.");
  EXPECT_EQ(g.Headlines(60), expected);
}

TEST_F(BreakthroughTest, AMarketingSuccessAlreadyInTheNewsIsToldOnlyToAHolder) {
  g.Quarter = 1;
  const int32_t first = FirstBreakthrough(5, 131);
  ASSERT_NE(first, 0);
  EXPECT_EQ(g.Headlines(60), g.Sym(first) + " gets excellent results on marketing campaign.");

  // The search resumes after the first company. The second success moves its price but must leave
  // the first one's headline in the newest slot; the third, held by the player, must replace it.
  const int32_t second = FirstBreakthrough(5, first + 1);
  ASSERT_NE(second, 0);
  EXPECT_EQ(g.Headlines(60), g.Sym(first) + " gets excellent results on marketing campaign.");

  const int32_t third = FirstBreakthrough(5, second + 1, true);
  ASSERT_NE(third, 0);
  EXPECT_EQ(g.Headlines(60), g.Sym(third) + " gets excellent results on marketing campaign.");
}

}  // namespace
}  // namespace tess::testing::spending_step_test
