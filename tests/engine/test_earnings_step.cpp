/*
 * These tests run the quarterly earnings part of a company's tick piece by piece: the per-share
 * headline, the ticker quote, the reaction to a surprise, the year-end roll and tax-sheltered
 * sales. The fixture sets up company 500, and a TickContext carries the figures of one tick, such
 * as net income and starting price, into the function tested. Results are read back from the
 * shared game state g, so the table loops reset the fields that an earlier case may have changed.
 * The earnings headline is left pending in g.Headline, where a later surprise can replace it,
 * while published news is looked for in slot 60 of g.Headlines.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/rng.h"
#include "engine/news/earnings_news.h"
#include "engine/tick/corp_summary.h"
#include "market/market_tables.h"
#include "market/valuation_tables.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::earnings_step_test {
namespace {

class EarningsStepTest : public BooksTest {
 protected:
  // Quarter 3 gives the "(Q3)" in the expected headlines and keeps the year-end roll out of tests
  // that do not set quarter 4 themselves.
  EarningsStepTest() {
    Corp(500, 7, "SEVN");
    g.Cash(500) = 100;
    g.Quarter = 3;
  }
  // Returns the context by value so that a test can also check what EarningsBlock wrote into it,
  // such as LABEL.
  TickContext Earnings(double net_income) {
    TickContext t = Ctx(500);
    t.NetIncome = net_income;
    EarningsBlock(g, t);
    return t;
  }
};

// ---- Earnings headline ----

TEST_F(EarningsStepTest, EarningsHeadlineComparesWithLastYearsAverageQuarter) {
  // pl1 is a whole year's profit, so a quarter of it is compared: 440 / 4 = 110, shown as 1.10
  // with the fixture's share count of 1. In the last case 100.4 and 400.4 / 4 = 100.1 differ, but
  // both print as 1.00 and so count as unchanged.
  const struct {
    double net_income, pl1;
    const char* headline;
  } cases[] = {
      {125, 440, "SEVN (Q3) earnings of 1.25 per share up from 1.10 prior year."},
      {-20, 440, "SEVN (Q3) earnings of -0.20 per share down from 1.10 prior year."},
      {100.4, 400.4, "SEVN (Q3) earnings of 1.00 per share unchanged from prior year."},
  };
  for (const auto& c : cases) {
    g.PL1(500) = c.pl1;
    // A headline still pending from the case before would keep the next one from being written.
    g.Headline.clear();
    const TickContext t = Earnings(c.net_income);
    EXPECT_EQ(g.Headline, c.headline);  // left pending
    EXPECT_EQ(t.LABEL, "26890-1");
  }
}

TEST_F(EarningsStepTest, EarningsHeadlineWaitsForQuietAndSkipsFunds) {
  // Each row sets up one obstacle and leaves the others out. The news at tick 470 is 30 ticks old
  // and still blocks; the check after the loop shows that 31 ticks are enough.
  const struct {
    const char* why;
    std::string pending;
    int32_t last_news;
    std::string slot59, slot60;
    int32_t industry;
  } cases[] = {
      {"pending", "Other news", 0, "", "", 7},
      {"recent news", "", 470, "", "", 7},
      {"slot 59", "", 0, "ABC earnings rise.", "", 7},
      {"slot 60", "", 0, "", "XYZ (Q2) earnings of 1.00.", 7},
      {"fund", "", 0, "", "", 71},
  };
  for (const auto& c : cases) {
    g.Headline = c.pending;
    g.LastNewsTick = c.last_news;
    g.Headlines(59) = c.slot59;
    g.Headlines(60) = c.slot60;
    g.IndNum(500) = c.industry;
    Earnings(125);
    EXPECT_EQ(g.Headline, c.pending) << c.why;
  }
  // The last row left the company a fund, so the industry is restored and the slots emptied; the
  // age of the last news is then the one condition under test.
  g.IndNum(500) = 7;
  g.Headlines(59) = g.Headlines(60) = "";
  g.Headline.clear();
  g.LastNewsTick = 469;  // 31 ticks ago
  Earnings(125);
  EXPECT_NE(g.Headline, "");
}

TEST_F(EarningsStepTest, ACompanyWithoutSharesShowsZeroEarningsPerShare) {
  g.Shares(500) = 0;
  SmallButStaying(500);
  TickAt(500);
  EXPECT_TRUE(FullSummary(g, 500));
  // The dividend to the players cannot be shared out and is reported on its
  // own; the tick goes on.
  errors.Expect("PlayerDivs", kErrDivideByZero);
  for (const auto& e : errors) EXPECT_EQ(e.routine, "PlayerDivs");
  EXPECT_EQ(g.Headline, "SEVN (Q3) earnings of 0.00 per share unchanged from prior year.");
}

// ---- Ticker line ----

TEST_F(EarningsStepTest, TickerPieceShowsThePriceAndItsChange) {
  // The change is judged as printed: 12.341 to 12.34 is a fall of 0.001, which rounds to nothing
  // and reads UNCH. On the 120-character line a move of 1.2 % is added and one of 1.4 % is not.
  const struct {
    double start, now;
    std::string line, expected;
  } cases[] = {
      {10, 12.34 + 0, "", "   SEVN Corp (SEVN) 12.34_+2.34"},
      {12.90, 12.34, "", "   SEVN Corp (SEVN) 12.34_-0.56"},
      {12.341, 12.34, "", "   SEVN Corp (SEVN) 12.34_UNCH"},
      {0, 12.34, "", "   SEVN Corp (SEVN) 12.34"},  // founded in this turn: no price before
      {12, 12.34, std::string(150, 'x'), std::string(150, 'x')},
      // A long line takes a stock whose price moved by less than 1.3 %.
      {10, 10.12, std::string(120, 'x'), std::string(120, 'x') + "   SEVN Corp (SEVN) 10.12_+0.12"},
      {10, 10.14, std::string(120, 'x'), std::string(120, 'x')},
  };
  // A seed whose first twenty draws all miss the chance of 1 in 18 that
  // puts any stock on a long line.
  uint32_t seed = 1;
  const auto misses = [](uint32_t s) {
    Rng r(s);
    for (int i = 0; i < 20; ++i)
      if (18 * r.Rnd() < 1) return false;
    return true;
  };
  while (!misses(seed)) ++seed;
  for (const auto& c : cases) {
    // Fixing the seed again for each case makes it start on the draws checked above instead of
    // running on past them.
    g.rng.Fix(seed);
    g.MktValue(500) = c.now;
    g.TickerText = c.line;
    TickContext t = Ctx(500);
    t.STARTMV = c.start;
    TickerPiece(g, t);
    EXPECT_EQ(g.TickerText, c.expected) << c.start << " " << c.now;
    EXPECT_EQ(g.MktValue(500), c.now);  // a quote only
  }
}

TEST_F(EarningsStepTest, ADearStockIsSplitUnlessAPlayerHoldsIt) {
  g.MktValue(500) = 950;
  PlayerHolds(2, 500, 10);
  TickContext t = Ctx(500);
  TickerPiece(g, t);
  EXPECT_EQ(g.TickerText, "");  // dearer than any draw
  // Both the share count and the slot's company number are cleared, so that no trace of the
  // player's position holds back the split.
  PlayerHolds(2, 500, 0);
  g.HoldCorp(1, 2) = 0;
  // Still one share: the first call did not split the stock while the player held it.
  EXPECT_EQ(g.Shares(500), 1);
  TickerPiece(g, t);
  EXPECT_GT(g.Shares(500), 1);
  // A split raises the number of shares but leaves the company's total value where it was, within
  // rounding.
  EXPECT_NEAR(g.MktValue(500), 950, 1e-4);
}

// ---- Earnings surprise ----

TEST_F(EarningsStepTest, SurprisesAgainstTheEstimateMoveTheStock) {
  // The surprise is measured against the estimate: 110 on 100 is exactly 10 % and passes
  // unnoticed, 111 counts. A shortfall of 15 % is "below", one of 20 % "well below". A zero
  // estimate or a loss deeper than the one expected gives no news, but a profit where a loss was
  // expected does.
  const struct {
    double estimate, net_income;
    std::string headline;  // "" none; "projection" may stand for "estimate"
    double factor;
    int sentiment;
  } cases[] = {
      {100, 110, "", 1, 0},
      {100, 111, "SEVN reports earnings that beat Wall Street estimates.", 1.025, 5},
      {100, 116, "SEVN reports earnings well above Wall Street estimates.", 1.025, 5},
      {100, 112, "SEVN reports earnings that beat Wall Street estimates.", 1.025, 5},
      {100, 85, "SEVN misses on earnings, which came in below expectations.", 0.955, -5},
      {100, 80, "SEVN misses on earnings, which came in well below expectations.", 0.955, -5},
      {0, 50, "", 1, 0},
      {-100, -150, "", 1, 0},
      {-100, 50, "SEVN reports earnings well above Wall Street estimates.", 1.025, 5},
  };
  // Only a watched company reacts to a surprise, and being selected is one way to be watched.
  g.Selected = 500;
  for (const auto& c : cases) {
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
    // Each surprise moves the price and the premium, so both start afresh for the factor to be
    // measured from 10.
    g.MktValue(500) = 10;
    g.PricePremium(500) = 0;
    g.Headline = "SEVN (Q3) earnings of 1.16 per share up from 1.00 prior year.";
    TickContext t = Ctx(500);
    t.STARTPE = c.estimate;
    t.NetIncome = c.net_income;
    EarningsSurprise(g, t);
    const std::string label = std::to_string(c.estimate) + " " + std::to_string(c.net_income);
    EXPECT_NEAR(g.MktValue(500), 10 * c.factor, 1e-4) << label;
    EXPECT_EQ(g.PricePremium(500), c.sentiment) << label;
    if (c.headline.empty()) {
      EXPECT_EQ(g.Headlines(60), "") << label;
      continue;
    }
    const std::string projected = text::Replace(c.headline, "estimate", "projection");
    EXPECT_TRUE(g.Headlines(60) == c.headline || g.Headlines(60) == projected) << g.Headlines(60);
    EXPECT_EQ(g.Headline, "");  // the pending earnings headline is replaced
  }
}

TEST_F(EarningsStepTest, OnlyTheWatchedCompaniesAreSurprising) {
  Corp(1590, 71, "FUND");
  // Being selected or being the last company is enough on its own. The fund stays put although it
  // is selected.
  const struct {
    int32_t n, selected, last;
    bool moved;
  } cases[] = {{500, 500, 0, true}, {500, 0, 500, true}, {500, 600, 601, false}, {1590, 1590, 0, false}};
  for (const auto& c : cases) {
    g.Selected = c.selected;
    g.LastCorp = c.last;
    g.MktValue(c.n) = 10;
    TickContext t = Ctx(c.n);
    t.STARTPE = 100;
    t.NetIncome = 150;
    EarningsSurprise(g, t);
    EXPECT_EQ(g.MktValue(c.n) != 10, c.moved) << c.n << " " << c.selected << " " << c.last;
  }
}

// A surprise moves any watched stock, but only an entity above 85 makes
// it a headline.
TEST_F(EarningsStepTest, OnlyEntitiesAbove85HeadlineTheirSurprise) {
  const struct {
    int32_t n, industry;
    bool headline;
  } cases[] = {{85, 1, false}, {86, 2, true}};
  for (const auto& c : cases) {
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
    Corp(c.n, c.industry, "C" + std::to_string(c.n));
    g.Selected = c.n;
    TickContext t = Ctx(c.n);
    t.STARTPE = 100;
    t.NetIncome = 150;
    EarningsSurprise(g, t);
    EXPECT_NEAR(g.MktValue(c.n), 10.25, 1e-4) << c.n;
    // Comparing only the start of the text leaves out the ending, which may say estimates or
    // projections.
    EXPECT_EQ(g.Headlines(60).rfind("C" + std::to_string(c.n) + " reports earnings well above", 0) == 0,
              c.headline)
        << c.n;
  }
}

// ---- Year end and the rest ----

TEST_F(EarningsStepTest, TheFourthQuarterRollsTheProfitHistory) {
  g.Quarter = 4;
  // Four different values show that each year moves down one place: 1, 2, 3 become PL2 to PL4, the
  // old 4 drops out and the year's 9 comes in as PL1.
  g.PL1(500) = 1;
  g.PL2(500) = 2;
  g.PL3(500) = 3;
  g.PL4(500) = 4;
  g.EarnYTD(500) = 9;
  Earnings(3);
  EXPECT_EQ(g.PL4(500), 3);
  EXPECT_EQ(g.PL3(500), 2);
  EXPECT_EQ(g.PL2(500), 1);
  EXPECT_EQ(g.PL1(500), 9);
  EXPECT_EQ(g.EarnYTD(500), 0);
  EXPECT_EQ(g.LastNetWorth(500), g.NetWorth);
  // Without this check the comparison above would also hold if both figures were zero.
  EXPECT_NE(g.LastNetWorth(500), 0);

  g.Quarter = 3;
  g.EarnYTD(500) = 9;
  Earnings(3);
  EXPECT_EQ(g.PL1(500), 9);
  // A roll would have set this back to 0, so the 9 shows that the third quarter leaves the year
  // open.
  EXPECT_EQ(g.EarnYTD(500), 9);
}

TEST_F(EarningsStepTest, TheAssetSaleGainIsBookedAsExtraordinary) {
  // The gain of 12.6 is booked rounded to 13. Industry 70 books it only outside the single-screen
  // edition, and industry 2 does not book it here.
  const struct {
    int32_t industry, single;
    int64_t xord;
  } cases[] = {{7, 0, 13}, {70, 0, 13}, {70, 1, 0}, {2, 0, 0}};
  for (const auto& c : cases) {
    g.IndNum(500) = c.industry;
    g.SingleScreen = c.single;
    g.XORD(500) = 0;
    TickContext t = Ctx(500);
    t.AssetSaleGain = 12.6;
    EarningsBlock(g, t);
    EXPECT_EQ(g.XORD(500), c.xord) << c.industry << " " << c.single;
  }
}

TEST_F(EarningsStepTest, TaxLossesShelterTheSaleOfAnAppreciatedHolding) {
  Corp(600, 8, "SIXH", 100);
  // The stake is worth its points times the price of 100, so 10 points bought for 100 show a gain
  // of 1000 - 100 = 900. That is within twice a loss of 500, and all is sold; it exceeds twice
  // 200, and a fifth of 10, 2 points, goes. In the last row 8900 exceeds twice 4000, so a fifth of
  // 90, 18 points, is sold.
  const struct {
    int64_t pct;
    double cost, carry;
    int64_t sold;  // points sold on the open market
  } cases[] = {
      {10, 100, -500, 10},    // gain 900
      {10, 100, -200, 2},     // gain above twice the loss: a fifth
      {10, 800, -500, 0},     // gain 200 is below half the cost
      {90, 100, -50000, 0},   // a controlling stake needs losses to use up
      {90, 100, -4000, 18},   // gain 8900
  };
  for (const auto& c : cases) {
    // The stake and its cost are set anew for each case because a sale reduces them.
    CorpHolds(500, 600, c.pct, c.cost);
    g.MktValue(600) = 100;
    g.TaxLossCarry(500) = c.carry;
    // TaxShelteredSale is given no company number; the seller is set through COCNT.
    g.COCNT = 500;
    TaxShelteredSale(g);
    EXPECT_EQ(g.HoldShares(1, 500), c.pct - c.sold) << c.pct << " " << c.cost << " " << c.carry;
  }
}

TEST_F(EarningsStepTest, ProfitTakingIsNewsForTheCurrentPlayersHoldings) {
  Corp(600, 8, "SIXH", 100);
  CorpHolds(500, 600, 10, 100);
  // The player's own stake in company 600 is what makes the sale news for them; the other figures
  // repeat the first case above, a gain of 900 against a loss of 500.
  PlayerHolds(1, 600, 50);
  g.TaxLossCarry(500) = -500;
  g.COCNT = 500;
  TaxShelteredSale(g);
  const std::string& h = g.Headlines(60);
  EXPECT_TRUE(h == "SEVN takes profits on SIXH shares, sheltered by tax losses." ||
              h == "SEVN takes profits on SIXH shares, to use up tax losses.")
      << h;
}

}  // namespace
}  // namespace tess::testing::earnings_step_test
