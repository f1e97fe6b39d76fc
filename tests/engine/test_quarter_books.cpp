#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tick/big_loop.h"
#include "engine/tick/corp_summary.h"
#include "market/market_tables.h"
#include "market/valuation.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::quarter_books_test {
namespace {

class QuarterBooksTest : public BooksTest {
 protected:
  QuarterBooksTest() {
    Corp(500, 7, "SEVN");
    g.CorpTaxRate = 20;
  }
};

// ---- Tax and net income ----

TEST_F(QuarterBooksTest, TaxableIncomeReachesTheTaxAndNetIncomeFollows) {
  g.DV1(500) = 100;
  g.PL(500) = 50;
  g.DV2(500) = 40;
  g.XORD(500) = 10;
  g.TaxAccrued(500) = 5;
  g.EQN(500) = 7;
  g.Cash(500) = 1000;
  TickContext t = Ctx(500);
  t.LevyTotal = 3;
  t.TaxableIncome = 0.35 * 100 + 50 + 0.5 * 40 + 10 + 5;
  TaxBlock(g, t);
  EXPECT_NEAR(g.Cash(500), 1000 - 0.2 * 120, 1e-4);  // the flat tax on 120
  EXPECT_NEAR(t.StatutoryTax, 0.2 * (50 + 20), 1e-4);
  EXPECT_NEAR(t.NetIncome, 40 + 50 + 7 - 14 - 3, 1e-4);
  EXPECT_NEAR(t.ExtraItems, 10 - 2, 1e-4);  // 8 is not below 5 % of 80
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.PassVal2, 0);
}

TEST_F(QuarterBooksTest, QuarterCloseTaxesTheWeightedIncome) {
  g.DV1(500) = 100;
  g.PL(500) = 50;
  g.DV2(500) = 40;
  g.XORD(500) = 10;
  g.TaxAccrued(500) = 5;
  g.Cash(500) = 1000;
  TickContext t = Ctx(500);
  QuarterCloseBlock(g, t);
  EXPECT_NEAR(t.TaxableIncome, 120, 1e-4);
  EXPECT_NEAR(g.Cash(500), 1000 - 24, 1e-4);
  EXPECT_EQ(t.LABEL, "26000");
}

TEST_F(QuarterBooksTest, SmallExtraordinaryItemsAreFoldedIntoNetIncome) {
  const struct {
    int64_t xord;
    double eqx, net, extra;
  } cases[] = {{2, 0, 81.6, 0}, {-2, 0, 78.4, 0}, {0, 3, 83, 0}, {10, 0, 80, 8}, {0, -6, 80, -6}};
  for (const auto& c : cases) {
    g.PL(500) = 100;
    g.DV2(500) = 0;
    g.XORD(500) = c.xord;
    g.EQX(500) = c.eqx;
    TickContext t = Ctx(500);
    TaxBlock(g, t);
    EXPECT_NEAR(t.NetIncome, c.net, 1e-4) << c.xord << " " << c.eqx;
    EXPECT_NEAR(t.ExtraItems, c.extra, 1e-4) << c.xord << " " << c.eqx;
  }
}

TEST_F(QuarterBooksTest, FundsKeepTheirIncomeWholeAndDropTheirReserve) {
  Corp(1590, 71, "FUND");
  g.PL(1590) = 30;
  g.DV2(1590) = 20;
  g.EQN(1590) = 9;
  g.XORD(1590) = 50;
  g.ContingencyReserve(1590) = 12;
  g.PricePremium(1590) = 0;
  TickContext t = Ctx(1590);
  t.LevyTotal = 4;
  t.FUNDXORD = 50;
  TaxBlock(g, t);
  EXPECT_NEAR(t.NetIncome, 50, 1e-4);
  EXPECT_EQ(g.ContingencyReserve(1590), 0);
  EXPECT_NEAR(t.ExtraItems, 50, 1e-4);  // the year's gains to pay out
  EXPECT_EQ(g.PricePremium(1590), 0);
}

TEST_F(QuarterBooksTest, SentimentFollowsEarningsAgainstLastYearsPace) {
  const struct {
    double pl, pl1;
    int lo, hi;
  } cases[] = {{30, 100, 5, 15}, {20, 100, -15, -5}, {25, 100, 0, 0}};
  for (const auto& c : cases) {
    g.PL(500) = c.pl;
    g.PL1(500) = c.pl1;
    g.PricePremium(500) = 0;
    g.CorpTaxRate = 0;
    TickContext t = Ctx(500);
    TaxBlock(g, t);
    EXPECT_GE(g.PricePremium(500), c.lo) << c.pl;
    EXPECT_LE(g.PricePremium(500), c.hi) << c.pl;
  }
}

TEST_F(QuarterBooksTest, TaxCreditsLowerTheTaxAndBringInCash) {
  Corp(600, 70, "PRNT");
  const struct {
    double pl, taxable, credits;
    bool parent;
    double used, tax, cash, left, parent_cash;
  } cases[] = {
      // Own use, up to the tax payable.
      {100, 100, 5, false, 5, 15, 1000 - 20 + 5, 0, 500},
      {100, 100, 30, false, 20, 0, 1000 - 20 + 20, 10, 500},
      // Tax left after the payable is covered: the credits still booked
      // shelter it too, and stay booked.
      {100, 50, 30, false, 20, 0, 1000 - 10 + 10, 20, 500},
      // The consolidated parent buys all of them, after taking the tax on
      // the income (20) or paying for the loss (10).
      {100, 100, 30, true, 30, -10, 1000 - 20 + 30, 0, 500 + 20 - 30},
      {-50, -50, 30, true, 30, -40, 1000 + 10 + 30, 0, 500 - 10 - 30},
      // A loss outside a group: nothing is payable, nothing is used.
      {-50, -50, 30, false, 0, -10, 1000, 30, 500},
  };
  for (const auto& c : cases) {
    g.ST(600) = 1;
    g.HoldCorp(0, 600) = 0;
    CorpHolds(600, 500, c.parent ? 85 : 0);
    g.PL(500) = c.pl;
    g.TaxCred(500) = c.credits;
    g.Cash(500) = 1000;
    g.Cash(600) = 500;
    g.TaxCred(600) = 0;
    g.EQN(600) = 0;
    g.TaxLossCarry(500) = 0;
    TickContext t = Ctx(500);
    t.TaxableIncome = c.taxable;
    TaxBlock(g, t);
    const std::string label = std::to_string(c.pl) + " " + std::to_string(c.credits) + (c.parent ? " group" : "");
    EXPECT_EQ(t.TaxParent, c.parent ? 600 : 0) << label;
    EXPECT_NEAR(t.TaxCreditsUsed, c.used, 1e-4) << label;
    EXPECT_NEAR(t.StatutoryTax, c.tax, 1e-4) << label;
    EXPECT_NEAR(g.Cash(500), c.cash, 1e-4) << label;
    EXPECT_NEAR(g.TaxCred(500), c.left, 1e-4) << label;
    EXPECT_NEAR(g.Cash(600), c.parent_cash, 1e-4) << label;
    const double bought = c.parent ? c.used : 0;
    EXPECT_NEAR(g.TaxCred(600), bought, 1e-4) << label;
    EXPECT_NEAR(g.EQN(600), -bought, 1e-4) << label;
  }
}

// ---- Year to date, dividend decision, credit ----

TEST_F(QuarterBooksTest, YearToDateStartsAfreshInTheFirstQuarter) {
  const struct {
    int32_t quarter;
    double ytd, pl1;
    std::string carried;
    double expected;
  } cases[] = {{1, 999, 100, "7", 40}, {2, 30, 100, "7", 70}, {2, 0, 100, "7", 47},
               {2, 0, 0, "7", 40},     {2, 0, 100, "0", 40}, {4, 90, 100, "7", 130}};
  for (const auto& c : cases) {
    g.Quarter = c.quarter;
    g.EarnYTD(500) = c.ytd;
    g.PL1(500) = c.pl1;
    g.PL(500) = 40;
    g.CorpTaxRate = 0;
    SetSummary(g, 500, c.carried);
    TickContext t = Ctx(500);
    QuarterCloseBlock(g, t);
    EXPECT_NEAR(g.EarnYTD(500), c.expected, 1e-4) << "Q" << c.quarter << " " << c.ytd;
  }
}

TEST_F(QuarterBooksTest, SpecialChargesGoToTheReserve) {
  g.PL(500) = 40;
  g.CorpTaxRate = 0;
  g.PendingCharge(500) = 15;
  g.ContingencyReserve(500) = 5;
  TickContext t = Ctx(500);
  QuarterCloseBlock(g, t);
  EXPECT_NEAR(t.NetIncome, 25, 1e-4);
  EXPECT_NEAR(t.ChargeToReserve, 15, 1e-4);
  EXPECT_NE(g.PendingCharge(500), 15);  // the valuation plans the next one
  EXPECT_EQ(g.ContingencyReserve(500), 20);
}

TEST_F(QuarterBooksTest, InsurersAlwaysDecideTheirDividendFundsNever) {
  const struct {
    int32_t n, industry;
    bool decided;
  } cases[] = {{100, 2, true}, {1590, 71, false}, {900, 70, true}};
  for (const auto& c : cases) {
    Corp(c.n, c.industry, "DIVS");
    g.Selected = c.n;  // the decision's headline names the selected company
    g.PL(c.n) = 50;
    g.PL1(c.n) = 100;
    g.DV(c.n) = 0.5;
    g.Cash(c.n) = 5000;
    g.Shares(c.n) = 10;
    g.MktValue(c.n) = 500;
    TickContext t = Ctx(c.n);
    t.DividendBefore = 0.5;
    QuarterCloseBlock(g, t);
    EXPECT_EQ(g.SharePrice == 50, c.decided) << c.n;  // the decision prices the stock
    g.SharePrice = 0;
  }
}

TEST_F(QuarterBooksTest, ThinMarginCompaniesRespondWithGrowthInstead) {
  g.PL(500) = 50;
  g.PL1(500) = 100;
  g.Shares(500) = 10;
  g.MktValue(500) = 500;
  const auto close = [&](double margin, int32_t share) {
    g.SharePrice = 0;
    g.DV(500) = 0.5;
    g.Cash(500) = 1000;  // the dividend takes an eighth of it: outlook 2
    TickContext t = Ctx(500);
    t.Margin = margin;
    t.MSHARE = share;
    t.DividendBefore = 0.5;
    QuarterCloseBlock(g, t);
    return t;
  };
  g.GR(500) = 5;
  close(0.30, 1);
  EXPECT_EQ(g.SharePrice, 50);  // 30 % beats any draw: the dividend is decided
  EXPECT_EQ(g.GR(500), 5);
  // A 14 % margin never reaches the decision; with a small share and a good
  // outlook (2) growth is pushed now and then, and never cut.
  int pushed = 0;
  for (int i = 0; i < 30; ++i) {
    g.GR(500) = 5;
    const TickContext t = close(0.14, 1);
    EXPECT_EQ(g.SharePrice, 0);
    EXPECT_EQ(t.CashOutlook, 2);
    EXPECT_TRUE(g.GR(500) == 5 || g.GR(500) >= 5 + 6) << g.GR(500);
    pushed += g.GR(500) > 5;
  }
  EXPECT_GT(pushed, 0);
  // Above 17 % only the outlook's step is added, 10 - 2 x 2; a 20 % margin
  // reaches the dividend decision instead about half the time.
  pushed = 0;
  for (int i = 0; i < 20; ++i) {
    g.GR(500) = 20;
    close(0.20, 1);
    EXPECT_TRUE(g.GR(500) == 20 || g.GR(500) == 26) << g.GR(500);
    pushed += g.GR(500) == 26;
  }
  EXPECT_GT(pushed, 0);
  // No margin and a large share: growth above the industry's is cut, unless
  // money is being eased (MonetaryState 0) or bonds are bought (-1). The
  // year's monetary settings number has no say.
  g.IndGrowth(7) = -20;
  g.GDPRate = 5;  // no further cut by a fifth
  const struct {
    int32_t state, fed, gr, after;
  } cases[] = {{2, 1, 30, 25}, {1, 1, 30, 25}, {1, 0, 30, 25}, {0, 1, 30, 30},
               {0, 50, 30, 30}, {-1, 1, 30, 30}, {1, 1, -6, -10}};
  for (const auto& c : cases) {
    g.MonetaryState = c.state;
    g.FedPolicy = c.fed;
    g.GR(500) = static_cast<int16_t>(c.gr);
    close(0, 50);
    EXPECT_EQ(g.GR(500), c.after) << c.state << " " << c.fed << " " << c.gr;
  }
}

TEST_F(QuarterBooksTest, AWeakCreditEndsTheDividend) {
  g.DV(500) = 0.4;
  g.Loan(500) = 100000;  // deep in debt: rated D
  g.BA(500) = 20;
  Corp(20, 1, "BANK");
  g.Cash(500) = -5000;
  TickContext t = Ctx(500);
  t.DividendBefore = 0.4;
  QuarterCloseBlock(g, t);
  ASSERT_LT(g.CredRating(500), 2);
  EXPECT_EQ(g.DV(500), 0);
  EXPECT_EQ(t.DividendChange, -1);
  SummaryBlock(g, t);
  EXPECT_EQ(Field(500, 11), "-2");
}

TEST_F(QuarterBooksTest, ACutUnderATenthOfAPercentCountsAtTheCloseOnly) {
  g.DV(500) = 0.3997;
  g.Cash(500) = 100;
  TickContext t = Ctx(500);
  t.DividendBefore = 0.40;
  QuarterCloseBlock(g, t);
  EXPECT_EQ(t.DividendChange, -1);
  SummaryBlock(g, t);
  EXPECT_EQ(Field(500, 11), "");
}

TEST_F(QuarterBooksTest, BanksGoToTheirOwnQuarter) {
  Corp(20, 1, "BANK");
  Corp(21, 1, "LEND");
  g.BA(20) = 21;
  const struct {
    double cash, loan;
  } cases[] = {{-5, 0}, {5, 10}, {5, 0}, {0, 10}};
  for (const auto& c : cases) {
    g.Cash(20) = c.cash;
    g.Loan(20) = c.loan;
    g.Cash(21) = 1000;
    g.PL(20) = 99;
    TickContext t = Ctx(20);
    QuarterCloseBlock(g, t);
    // The liquidity pass leaves the bank out of overdraft, its cash going
    // first to repay its lender.
    EXPECT_GE(g.Cash(20), 0) << c.cash << " " << c.loan;
    EXPECT_LE(g.Loan(20), 2000) << c.cash << " " << c.loan;
    EXPECT_EQ(t.LABEL, "33185");  // the bank's own quarter ran to its end
    EXPECT_EQ(g.PL(20), 0);
  }
}

// ---- Special dividend ----

class SpecialDividendTest : public QuarterBooksTest {
 protected:
  SpecialDividendTest() {
    g.CorpTaxRate = 0;
    g.GR(500) = 10;
    g.PL1(500) = 400;
    g.IndGrowth(7) = 5;
    g.WorkingCapital(500) = 1000;
    g.Shares(500) = 10;
    g.MktValue(500) = 3000;
    g.Seed = 8;  // MOD 7 = 1
  }
  // A dividend yielding 6 % (18 a share), which the close keeps as it is
  // while the cash outlook is good; with the cash falling by a quarter or
  // more it keeps only a yield below 2.8 %.
  TickContext Close(double cash, double dividend = 18) {
    g.Cash(500) = cash;
    g.DV(500) = dividend;
    TickContext t = Ctx(500);
    t.DividendBefore = dividend;
    QuarterCloseBlock(g, t);
    return t;
  }
};

TEST_F(SpecialDividendTest, HalfTheCashIsPaidToHoldersLongAndCorporate) {
  Corp(700, 70, "HOLD");
  CorpHolds(700, 500, 30);
  PlayerHolds(1, 500, 1000);
  g.Cash(1) = 0;
  g.Cash(700) = 0;
  g.OptionLedger(0) = "1";
  g.OptionLedger(1) = "500|1|2|1|50|6|2031|0";
  const TickContext t = Close(20000);
  ASSERT_GE(g.CredRating(500), 7);
  EXPECT_EQ(t.SpecialDecision, 1);
  EXPECT_NEAR(t.Distribution, 10000, 1e-4);
  EXPECT_NEAR(g.Cash(500), 10000, 1e-4);
  EXPECT_NEAR(g.Cash(700), 3000, 1e-4);
  EXPECT_NEAR(g.Cash(1), 1000 * 10000 / (100.0 * 10), 1e-4);  // 10 a share
  EXPECT_NEAR(g.MktValue(500), 3000 * 0.95, 1e-4);            // a holder was paid
  EXPECT_TRUE(Posted("SEVN Corp (SEVN) pays out special dividend."));
  EXPECT_EQ(t.SpecialFlag, 0);
  EXPECT_EQ(g.EQN(700), 0);  // no equity income from a special run
  EXPECT_EQ(g.OptionLedger(1), "500|1|2|1|40|6|2031|0");  // 10 a share lower
}

TEST_F(SpecialDividendTest, WithoutCorporateHoldersOnlyALargePayoutCutsThePrice) {
  const struct {
    double cash, rate;
    bool cut;
  } cases[] = {{20000, 1, false}, {60000, 1, true}, {60000, 3, false}};
  for (const auto& c : cases) {
    g.ExchRate = c.rate;
    g.MktValue(500) = 3000 * c.rate;
    g.Seed = c.cash > 50000 ? 8 : 8;
    const TickContext t = Close(c.cash);
    if (t.SpecialDecision == 0) continue;  // a rate of 3 raises the cash floors
    EXPECT_EQ(g.MktValue(500) < 3000 * c.rate, c.cut) << c.cash << " " << c.rate;
  }
}

// Cash of 70,000 is ample against a working capital of 115,000 (more than
// six tenths of it, 69,000) and pays; against 118,000 (70,800) it is not,
// and short of 75,000 it pays nothing the other way either. The yield of
// 2.5 % outlasts the falling cash that so much working capital projects.
TEST_F(SpecialDividendTest, AmpleCashIsMoreThanSixTenthsOfTheWorkingCapital) {
  const struct {
    double working_capital;
    int32_t decision;
  } cases[] = {{118000, 0}, {115000, 1}};
  for (const auto& c : cases) {
    g.WorkingCapital(500) = c.working_capital;
    const TickContext t = Close(70000, 7.5);
    ASSERT_GE(g.CredRating(500), 7);
    EXPECT_EQ(t.SpecialDecision, c.decision) << c.working_capital;
  }
}

TEST_F(SpecialDividendTest, NotDeclaredWhenTheConditionsFail) {
  const struct {
    const char* why;
    int32_t gr, seed, industry;
    double dividend_before;
  } cases[] = {{"fast growth", 16, 8, 7, 0}, {"seed", 10, 9, 7, 0}, {"dividend changed", 10, 8, 7, 0.5},
               {"holding company", 10, 8, 70, 0}};
  for (const auto& c : cases) {
    g.IndNum(500) = c.industry;
    g.GR(500) = static_cast<int16_t>(c.gr);
    g.Seed = c.seed;
    g.Cash(500) = 20000;
    TickContext t = Ctx(500);
    t.DividendBefore = c.dividend_before;
    QuarterCloseBlock(g, t);
    EXPECT_EQ(t.SpecialDecision, 0) << c.why;
  }
}

// ---- Period reset and insolvency ----

TEST_F(QuarterBooksTest, PeriodResetClearsThePeriodAndPaysTheDividend) {
  g.DV1(500) = g.DV2(500) = g.EQN(500) = g.EQX(500) = g.PL(500) = g.TaxAccrued(500) = 3;
  g.XORD(500) = 4;
  g.EarnYTD(500) = 77;
  g.DV(500) = 0.4;
  g.Shares(500) = 2;
  g.Cash(500) = 1000;
  g.CommodMargin(500) = 5;  // margin without positions: the marking returns it
  g.MktValue(500) = 200;
  TickContext t = Ctx(500);
  PeriodResetBlock(g, t);
  for (double v : {g.DV1(500), g.DV2(500), g.EQN(500), g.EQX(500), g.PL(500), g.TaxAccrued(500)})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(g.XORD(500), 0);
  EXPECT_EQ(t.EarningsToDate, 77);
  EXPECT_NEAR(t.Distribution, 2 * 0.4 * 25, 1e-4);
  EXPECT_NEAR(g.Cash(500), 1005 - 20, 1e-4);
  EXPECT_EQ(g.CommodMargin(500), 0);  // marked by the cash-shortage ladder
  EXPECT_EQ(g.PriceMode, 1);

  Corp(1590, 71, "FUND");
  g.XORD(1590) = 4;
  t = Ctx(1590);
  PeriodResetBlock(g, t);
  EXPECT_EQ(g.XORD(1590), 4);  // a fund's gains wait for the fourth quarter
  Corp(20, 1, "BANK");
  g.PL(20) = 5;
  t = Ctx(20);
  PeriodResetBlock(g, t);
  EXPECT_EQ(g.PL(20), 5);  // banks reset in their own quarter
}

// An insolvent company is reorganized and stays; one with nothing left is
// liquidated; one that already filed this turn, or a sound one, goes on.
TEST_F(QuarterBooksTest, InsolvencyFilesForBankruptcyOnce) {
  Corp(20, 1, "BANK");
  enum Fate { kGoesOn, kReorganized, kLiquidated };
  const struct {
    int32_t reason;
    double loan;
    Fate fate;
  } cases[] = {{0, 50000, kReorganized}, {7, 0, kLiquidated}, {99, 50000, kGoesOn}, {0, 0, kGoesOn}};
  for (const auto& c : cases) {
    Corp(500, 7, "SEVN");
    g.MgmtChangeQueue.clear();
    g.Cash(500) = 100;
    g.Loan(500) = c.loan;
    g.BA(500) = 20;
    g.MktValue(500) = 10;
    TickContext t = Ctx(500);
    t.BankruptcyReason = c.reason;
    PeriodResetBlock(g, t);
    EXPECT_EQ(g.ST(500), c.fate == kLiquidated ? 2 : 1) << c.reason << " " << c.loan;
    EXPECT_EQ(g.MgmtChangeQueue, c.fate == kReorganized ? "XXXX/0500/" : "") << c.reason << " " << c.loan;
    EXPECT_EQ(g.PassVal1, 0);
  }
}

}  // namespace
}  // namespace tess::testing::quarter_books_test
