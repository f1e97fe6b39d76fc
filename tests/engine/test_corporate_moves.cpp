#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tick/quarter_blocks.h"
#include "market/market_tables.h"
#include "market/valuation.h"
#include "tests/engine/books_fixture.h"
#include "text/single.h"

namespace tess::testing::corporate_moves_test {
namespace {

class MovesTest : public BooksTest {
 protected:
  MovesTest() {
    g.PrimeRate = g.PrimeTarget = 7;
    g.LongBondPrice = 100;
  }

  TickContext Moves(int32_t n) {
    TickContext t = Ctx(n);
    CorpMovesBlock(g, t);
    return t;
  }

  // A company with too little working capital for a spending step: its
  // moves end in the withdrawal test, where its cash tops the working
  // capital up enough to stay, so nothing blurs what a test watches.
  void Small(int32_t n, int32_t industry = 5) {
    Corp(n, industry, "S" + std::to_string(n));
    g.WorkingCapital(n) = 20;
    g.Cash(n) = 15;
    g.BA(n) = 11;
  }
};

// ---- Dividends and inactive slots ----

TEST_F(MovesTest, APositiveDividendIsKeptInWholeCents) {
  const struct {
    double dv, after;
  } cases[] = {{0.2349, 23 * 0.01_sgl}, {1.005, 100 * 0.01_sgl}, {0, 0}, {-0.5, -0.5}};
  for (const auto& c : cases) {
    Small(500);
    g.DV(500) = c.dv;
    const TickContext t = Moves(500);
    EXPECT_EQ(g.DV(500), c.after) << c.dv;
    EXPECT_EQ(t.DividendBefore, c.after) << c.dv;
  }
}

TEST_F(MovesTest, AnInactiveSlotGetsOnlyTheStepsBeforeTheStatusTest) {
  g.DV(500) = 0.2349;
  g.ST(500) = 2;
  g.IndNum(500) = 5;
  g.CommodMargin(500) = 4;
  const TickContext t = Moves(500);
  EXPECT_EQ(g.DV(500), 23 * 0.01_sgl);
  EXPECT_EQ(t.LABEL, "28400");  // the new entrants' block was the last to run
  EXPECT_EQ(g.CommodMargin(500), 4);  // not marked
  EXPECT_EQ(g.IndNum(500), 5);
}

TEST_F(MovesTest, TheScheduledManagementChangesFollowTheLongBondPrice) {
  g.LongBondPrice = 97.8f;
  // At 5.8 % prime the long bond (5 % to 2050) trades at 97.3 in 2030 when
  // valuing a company prices it again.
  g.PrimeTarget = 5.8f;
  g.GDPRate = 0;
  g.Quarter = 2;
  for (const int32_t n : {497, 1197, 498}) {
    g.MgmtChangeText = "0123/0456/0789/";
    Small(n);
    Moves(n);
    EXPECT_EQ(g.MgmtChangeText, n == 498 ? "0123/0456/0789/" : "0456/0789/") << n;
  }
}

// ---- Funds ----

TEST_F(MovesTest, AFundPaysItsAdviserAQuarterOfTheFeeOnItsNetWorth) {
  Corp(1590, 71, "FUND", 0);
  g.Cash(1590) = 800;
  Corp(200, 37, "ADVS");
  g.FundAdviser(1590) = 200;
  g.FundFee(1590) = 0.5f;
  CorpInfoItems(g, 1590);
  ASSERT_EQ(g.NetWorth, 800);
  Moves(1590);
  EXPECT_NEAR(g.Cash(200), 1, 1e-6);  // 0.0025 x 0.5 x 800
  EXPECT_NEAR(g.PL(200), 1, 1e-6);
  EXPECT_NEAR(g.Cash(1590), 799, 1e-6);
  EXPECT_EQ(g.FundAdviser(1590), 200);
  EXPECT_EQ(g.FundFee(1590), 0.5f);
}

TEST_F(MovesTest, AFundWithAnOddFeeReplacesItsAdviserAndStillPaysAFeeToNobody) {
  const struct {
    float fee;
    int32_t adviser_industry;
  } cases[] = {{1.2f, 37}, {0.1f, 2}, {0.5f, 12}};
  for (const auto& c : cases) {
    calls.calls.clear();
    Corp(1590, 71, "FUND", 0);
    g.Cash(1590) = 800;
    g.PL(1590) = 0;
    Corp(200, c.adviser_industry, "ADVS");
    g.Cash(200) = 0;
    g.FundAdviser(1590) = 200;
    g.FundFee(1590) = c.fee;
    Moves(1590);
    // A new adviser is sought, at a fee drawn anew.
    EXPECT_GE(g.FundFee(1590), 0.2f) << c.fee;
    EXPECT_LE(g.FundFee(1590), 1.0f) << c.fee;
    EXPECT_NE(g.FundFee(1590), c.fee) << c.fee;
    EXPECT_NEAR(g.Cash(1590), 800 - 0.001_sgl * 800, 1e-6) << c.fee;
    EXPECT_EQ(g.Cash(200), 0) << c.fee;
  }
}

// ---- Holdings ----

TEST_F(MovesTest, AFullHoldingsTableSellsItsSmallestHolding) {
  Small(500);
  g.Cash(500) = 1000;
  for (int k = 1; k <= 15; ++k) {
    const int32_t c = 600 + k;
    Corp(c, 5, "H" + std::to_string(k), k == 7 ? 1 : 50);
    g.HoldCorp(k, 500) = static_cast<int16_t>(c);
    g.HoldShares(k, 500) = k == 7 ? 2 : 5;
  }
  g.HoldCorp(0, 500) = 15;
  const TickContext t = Moves(500);
  // Both points go on the open market and free the slot.
  EXPECT_EQ(g.HoldCorp(7, 500), 0);
  EXPECT_EQ(g.HoldShares(7, 500), 0);
  EXPECT_EQ(t.TGT, 607);

  g.HoldCorp(7, 500) = 607;
  g.HoldShares(7, 500) = 2;
  g.HoldCorp(0, 500) = 14;
  Moves(500);
  EXPECT_EQ(g.HoldShares(7, 500), 2);
}

TEST_F(MovesTest, AnEmptyHoldingCompanyIsLiquidatedWhenItCanPayItsDebts) {
  const struct {
    double cash, loan, pl;
    bool gone;
  } cases[] = {
      {0, 0, 0, true},      // nothing left: wound up
      {100, 0, 0, false},   // too much left to count as empty
      {4, 5, 5, false},     // under water: the liquidation is called off
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cash);
    Corp(1480, 70, "EMPT", 0);
    g.CorpTaxRate = 21;
    g.Cash(1480) = c.cash;
    g.Loan(1480) = c.loan;
    g.PL(1480) = c.pl;
    Moves(1480);
    EXPECT_EQ(g.ST(1480), c.gone ? 2 : 1);
  }
  EXPECT_TRUE(Posted("No net assets remained after debts/taxes, in EMPT liquidation."));
  ASSERT_FALSE(hp.processes.Notices().empty());
  EXPECT_EQ(hp.processes.Notices().back(),
            "Complete (voluntary) liquidation of EMPT Corp is canceled, as the company no longer has sufficient "
            "assets to pay off its debts and taxes");
}

// ---- Spin-off candidates ----

TEST_F(MovesTest, ALongHeldSubsidiaryOfAStrongParentIsPutForwardForASpinOff) {
  const struct {
    int32_t parent, parent_rating, parent_slots, years_held, pending;
    bool put_forward;
  } cases[] = {
      {30, 9, 1, 6, 0, true},     // a bank parent needs no full table
      {30, 7, 1, 6, 0, false},    // the parent is rated below "A"
      {30, 9, 1, 5, 0, false},    // a subsidiary for only five years
      {30, 9, 1, 6, -700, false}, // another candidate is pending
      {600, 9, 1, 6, 0, false},   // a company parent with room in its table
      {600, 9, 15, 6, 0, true},   // ... and with a full one
  };
  for (const auto& c : cases) {
    Small(500);
    g.ProjEarn(500) = 0;
    g.SubsidSince(500) = g.Year - c.years_held;
    Corp(c.parent, c.parent == 30 ? 1 : 5, "PRNT");
    g.CredRating(c.parent) = c.parent_rating;
    CorpHolds(c.parent, 500, 100);
    g.HoldCorp(0, c.parent) = static_cast<int16_t>(c.parent_slots);
    g.SpinRumor1 = 0;
    g.SpinRumor2 = c.pending;
    Moves(500);
    if (c.put_forward) {
      EXPECT_EQ(g.SpinRumor1, c.parent) << c.parent << " " << c.parent_rating;
      EXPECT_EQ(g.SpinRumor2, -500) << c.parent << " " << c.parent_rating;
    } else {
      EXPECT_EQ(g.SpinRumor2, c.pending) << c.parent << " " << c.parent_rating << " " << c.years_held;
    }
    g.HoldCorp(1, c.parent) = 0;
    g.HoldShares(1, c.parent) = 0;
    g.HoldCorp(0, c.parent) = 0;
    g.ST(c.parent) = 0;
  }
}

// ---- Capital needs ----

TEST_F(MovesTest, TheNeedsCapitalFlagFollowsTheIndustrysRule) {
  // A bank that owes more than it has.
  Corp(20, 1, "BANK");
  g.Loan(20) = 100000;
  EXPECT_EQ(Moves(20).NeedsCapital, 1);
  // A well-rated insurer without bonds and short of cash.
  Corp(90, 2, "INSR");
  g.Cash(90) = 5000;
  g.BA(90) = 11;
  const TickContext insurer = Moves(90);
  ASSERT_GT(g.CredRating(90), 7);
  EXPECT_EQ(insurer.NeedsCapital, 1);
  // A company of over a million in assets with under a thousand in cash,
  // and the same company with cash.
  for (const double cash : {500.0, 5000.0}) {
    Corp(500, 5, "BIG");
    g.BA(500) = 11;
    g.WorkingCapital(500) = 2000000;
    g.Cash(500) = cash;
    EXPECT_EQ(Moves(500).NeedsCapital, cash < 1000 ? 1 : 0) << cash;
  }
}

// ---- Operations moved downstream ----

TEST_F(MovesTest, AParentMovesOperationsIntoItsLossMakingSubsidiary) {
  g.Quarter = 3;  // (3 + 600) MOD 4 = 3
  Corp(600, 5, "PRNT");
  g.WorkingCapital(600) = 2000;
  g.MgmtQuality(600) = 20;
  g.BA(600) = 11;
  Corp(500, 5, "SUBS");
  g.WorkingCapital(500) = 1000;
  g.MgmtQuality(500) = 0;
  g.SpendRate(500) = 4;  // no management news this quarter
  g.TaxLossCarry(500) = -600;
  g.BA(500) = 11;
  CorpHolds(600, 500, 100, 50);
  g.IndDemand(5) = 3300;
  Moves(500);
  const double x = 0.65_sgl * 2000;
  EXPECT_NEAR(g.WorkingCapital(600), 2000 - x, 1e-6);
  EXPECT_NEAR(g.WorkingCapital(500), 1000 + x, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.HoldCost(1, 600)), 50 + x, 1e-6);
  EXPECT_TRUE(Posted("PRNT moves part of operations (assets) downstream to SUBS."));
  // 1,000 at code 0 and 1,300 at code 20 make 11; the quarter's drift moves
  // it by at most 4.
  EXPECT_NEAR(g.MgmtQuality(500), 11, 4);
}

// ---- Strikes ----

TEST_F(MovesTest, AStrikeIsReportedOnItsCompanysTickAndCountedDown) {
  const struct {
    int32_t state, seed, state_after, mgmt_delta;
    std::vector<std::string> headlines;  // one of these is posted
  } cases[] = {
      {20500, 2, 10500, -3,
       {"Long strike against S500 Corp (S500) continues.", "Still no settlement in S500 Corp (S500) strike."}},
      {10500, 5, 500, -3,
       {"Long strike against S500 Corp (S500) continues.", "Still no settlement in S500 Corp (S500) strike."}},
      {10500, 1, 500, -3,
       {"Long, violent strike against S500 Corp (S500) continues.",
        "Long, bloody strike against S500 Corp (S500) continues.", "Still no settlement in S500 Corp (S500) strike."}},
      {500, 2, 0, 10, {"S500 and its union workers finally settle strike.", "S500 and workers finally settle costly strike."}},
      {500, 1, 0, 10, {"S500 and workers finally settle long, bitter strike."}},
  };
  for (const auto& c : cases) {
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
    Small(500);
    g.MgmtQuality(500) = 0;
    g.StrikeState = c.state;
    g.Seed = c.seed - 1;  // the security issues count it on by one first
    g.Headline = "Earlier news";
    Moves(500);
    EXPECT_EQ(g.StrikeState, c.state_after) << c.state;
    EXPECT_EQ(g.MgmtQuality(500), c.mgmt_delta) << c.state;
    EXPECT_EQ(g.Headlines(59), "Earlier news.") << c.state;  // the pending headline went first
    EXPECT_NE(std::find(c.headlines.begin(), c.headlines.end(), g.Headlines(60)), c.headlines.end())
        << c.state << ": " << g.Headlines(60);
  }
}

TEST_F(MovesTest, AStrikeWaitsForItsCompanyAndHoldingCompaniesDropIt) {
  Small(500);
  g.StrikeState = 20600;  // another company's strike
  Moves(500);
  EXPECT_EQ(g.StrikeState, 20600);

  Corp(1480, 70, "HOLD");
  g.Cash(1480) = 100;
  g.Headline.clear();
  g.MgmtQuality(1480) = 0;
  g.StrikeState = 21480;
  for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
  Moves(1480);
  EXPECT_EQ(g.StrikeState, 0);
  EXPECT_EQ(g.MgmtQuality(1480), 0);
  EXPECT_EQ(g.Headlines(60), "");
}

// ---- Closing blocks ----

TEST_F(MovesTest, ASmallCompanyWithdrawsAndAnotherMakesItsSpendingStep) {
  g.IndName(5) = "REAL ESTATE";
  Small(500);
  const TickContext stays = Moves(500);
  EXPECT_EQ(g.IndNum(500), 5);
  EXPECT_EQ(g.WorkingCapital(500), 35);
  EXPECT_EQ(stays.LABEL, "28220");
  g.Cash(500) = 0;
  g.WorkingCapital(500) = 10;
  const TickContext small = Moves(500);
  EXPECT_EQ(g.IndNum(500), 70);
  EXPECT_EQ(g.Headline, "S500 withdraws from Real Estate Industry.");
  EXPECT_EQ(small.Margin, 0);
  EXPECT_EQ(small.LABEL, "28220");

  calls.calls.clear();
  Corp(501, 5, "GROW");
  g.WorkingCapital(501) = 1000;
  g.IndDemand(5) = 1000;
  const TickContext grown = Moves(501);
  EXPECT_EQ(g.IndNum(501), 5);
  EXPECT_EQ(grown.LABEL, "25800");
  EXPECT_FALSE(grown.MARGINTXT.empty());
}

}  // namespace
}  // namespace tess::testing::corporate_moves_test
