/*
 * Runs FundDistBlock for one paying company at a time and checks where the money goes: out of the
 * payer's cash and into the books of players, corporate holders and short sellers. Each test sets
 * the payer and its holders up in the shared state g, then runs the block. Results come from two
 * places, the tick context for the amounts paid and g for cash, income and cost. Holdings, rates
 * and cash must therefore be in place before the block runs, and must be set again before a second
 * run that relies on them. The fund tests build on the same fixture with a payer that distributes
 * its income and gains.
 */
#include <gtest/gtest.h>

#include <string>

#include "market/market_tables.h"
#include "market/valuation.h"
#include "trading/short_positions.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::distributions_test {
namespace {

class DistributionTest : public BooksTest {
 protected:
  DistributionTest() {
    // A payout divided by (100 x Shares) gives the amount per share: with 2 here, 20 paid out is
    // 20 / 200 = 0.10 for each share a player holds.
    Corp(500, 7, "SEVN", 200);
    g.Shares(500) = 2;
    g.Cash(500) = 1000;
    // The players start at zero, so their cash afterwards is exactly what they received.
    for (int32_t p = 1; p <= 2; ++p) g.Cash(p) = 0;
  }
  // Income and extra items reach the block through the context, not through g. At their defaults
  // of zero, only the company's own rate can cause a payment.
  TickContext Pay(int32_t n, double net_income = 0, double extra = 0) {
    TickContext t = Ctx(n);
    t.NetIncome = net_income;
    t.ExtraItems = extra;
    FundDistBlock(g, t);
    return t;
  }
};

// ---- A company's regular dividend ----

TEST_F(DistributionTest, AQuarterOfTheYearlyRateGoesToTheLongPlayers) {
  g.DV(500) = 0.4;
  PlayerHolds(1, 500, 1000);
  PlayerHolds(2, 500, -500);
  MarkToMarket(g);  // the short seller's margin account holds the value owed
  // Cash and margin are compared as a sum, so the check holds whichever of the two bears the
  // charge.
  const double owed = g.Cash(2) + static_cast<double>(g.ShortMargin(2));
  const TickContext t = Pay(500);
  EXPECT_EQ(t.LABEL, "29850");
  EXPECT_NEAR(t.Distribution, 2 * 0.4 * 25, 1e-4);
  EXPECT_NEAR(g.Cash(500), 1000 - 20, 1e-4);
  EXPECT_NEAR(g.Cash(1), 1000 * 20 / (100.0 * 2), 1e-4);
  EXPECT_NEAR(g.DV1(1), 100, 1e-4);
  // A short seller is charged, never paid.
  EXPECT_EQ(g.DV1(2), 0);
  EXPECT_NEAR(g.PL(2), -500 * 20 / (100.0 * 2), 1e-4);
  // 500 shares short at 0.10 each cost 50.
  EXPECT_NEAR(g.Cash(2) + static_cast<double>(g.ShortMargin(2)), owed - 50, 1e-4);
}

TEST_F(DistributionTest, DividendsBeyondTheMeansAreNotPaid) {
  // The 0.4049 row pays 2 * 0.4049 * 25 = 20.245, so the payment uses the unrounded rate and only
  // the rate left behind is 0.40. In the 40 row the halved rate of 20 is not paid in the same run.
  const struct {
    int32_t industry;
    double dv, cash;
    double paid, dv_after;
  } cases[] = {
      {7, 0.40, 1000, 20, 0.40},
      {7, 0.4049, 1000, 2 * 0.4049 * 25, 0.40},  // the rate is rounded to cents
      {7, 40, 1000, 0, 20},                      // 2000 is beyond the net worth: halved
      {7, 0.01, 1000, 0, 0},                     // 0.50 is not worth paying: ended
      {7, 0, 1000, 0, 0},
  };
  for (const auto& c : cases) {
    g.IndNum(500) = c.industry;
    g.DV(500) = c.dv;
    g.Cash(500) = c.cash;
    const TickContext t = Pay(500);
    EXPECT_NEAR(t.Distribution, c.paid, 1e-4) << c.industry << " " << c.dv;
    EXPECT_NEAR(g.DV(500), c.dv_after, 1e-4) << c.industry << " " << c.dv;
    EXPECT_NEAR(g.Cash(500), c.cash - c.paid, 1e-4) << c.industry << " " << c.dv;
  }
}

// Banks are the corporations 11..85; a bank's rate stands beyond its means.
TEST_F(DistributionTest, ABanksRateStandsBeyondItsMeans) {
  Corp(40, 1, "BANK", 200);
  g.Shares(40) = 2;
  g.DV(40) = 40;
  g.Cash(40) = 1000;
  const TickContext t = Pay(40);
  // The rate asks for 2 * 40 * 25 = 2000 against 1000 in cash, so nothing is paid. An ordinary
  // company in the same position has its rate halved; here it stays at 40.
  EXPECT_NEAR(t.Distribution, 0, 1e-4);
  EXPECT_NEAR(g.DV(40), 40, 1e-4);
  EXPECT_NEAR(g.Cash(40), 1000, 1e-4);
}

TEST_F(DistributionTest, CorporateHoldersBookByTheSizeOfTheirStake) {
  g.DV(500) = 0.4;  // 20 paid
  g.Owner(500) = 900;
  // Each holder gets its percentage of the 20 in cash, but the booking differs. At 85 per cent the
  // 17 lowers the cost of the holding and is no income; at 30 per cent the 6 goes to DV1. A 10 per
  // cent stake books its 2 in DV1 if it shares the payer's controller, otherwise in DV2, and then
  // takes no part of the payer's earnings.
  const struct {
    int32_t holder;
    int64_t pct;
    int32_t owner;
    double dv1, dv2, cost, eqn, eqx;
  } cases[] = {
      {700, 85, 0, 0, 0, 100 - 17, 85, 8.5},
      {701, 30, 0, 6, 0, 100, 30, 3},
      {702, 10, 900, 2, 0, 100, 10, 1},  // same controller as the payer
      {703, 10, 0, 0, 2, 100, 0, 0},
      {704, 10, 800, 0, 2, 100, 0, 0},
  };
  for (const auto& c : cases) {
    Corp(c.holder, 70, "HLD");
    g.Owner(c.holder) = c.owner;
    CorpHolds(c.holder, 500, c.pct, 100);
    g.Cash(c.holder) = 0;
  }
  // Net income of 100 and extra items of 10 make the equity shares easy to read: 30 per cent gives
  // 30 in EQN and 3 in EQX.
  Pay(500, 100, 10);
  for (const auto& c : cases) {
    const int32_t h = c.holder;
    EXPECT_NEAR(g.Cash(h), 0.2 * static_cast<double>(c.pct), 1e-4) << h;
    EXPECT_NEAR(g.DV1(h), c.dv1, 1e-4) << h;
    EXPECT_NEAR(g.DV2(h), c.dv2, 1e-4) << h;
    EXPECT_NEAR(static_cast<double>(g.HoldCost(1, h)), c.cost, 1e-4) << h;
    EXPECT_NEAR(g.EQN(h), c.eqn, 1e-4) << h;
    EXPECT_NEAR(g.EQX(h), c.eqx, 1e-4) << h;
  }
}

TEST_F(DistributionTest, EquityIncomeIsBookedWithoutADividendToo) {
  Corp(701, 70, "HLD");
  CorpHolds(701, 500, 30);
  g.Cash(701) = 0;
  // A loss passes through as well: 30 per cent of -40 is -12, though no cash moves.
  Pay(500, -40, 0);
  EXPECT_EQ(g.Cash(701), 0);
  EXPECT_NEAR(g.EQN(701), -12, 1e-4);
}

TEST_F(DistributionTest, ASlashedDividendOfAPlayerControlledWeakCompanyMakesNews) {
  g.Loan(500) = 30000;  // heavily indebted: a weak rating
  Corp(20, 1, "BANK");
  g.BA(500) = 20;
  g.Owner(500) = 1;
  g.DV(500) = 0.2;
  TickContext t = Ctx(500);
  // The context is built by hand because Pay cannot set the earlier dividend; the news depends on
  // the fall from 0.5 to 0.2.
  t.DividendBefore = 0.5;
  FundDistBlock(g, t);
  // Guards the setup: the loan has to have pushed the rating below 5 for the company to count as
  // weak.
  ASSERT_LT(g.CredRating(500), 5);
  EXPECT_TRUE(Posted("SEVN forced to slash dividend, to comply with debt covenants."));
}

// ---- Funds ----

class FundDistributionTest : public DistributionTest {
 protected:
  FundDistributionTest() {
    Corp(1590, 71, "FUND", 500);
    g.Shares(1590) = 5;
    g.Cash(1590) = 2000;
    PlayerHolds(1, 1590, 1000, 5000);
  }
};

TEST_F(FundDistributionTest, NinetyPercentOfTheIncomeIsPaidOut) {
  g.DV(1590) = 0.3;
  const TickContext t = Pay(1590, 100);
  // The 0.3 rate plays no part: 90 is nine tenths of the income of 100, and the block clears the
  // rate. Per share that is 90 / 500 = 0.18, or 180 for the player.
  EXPECT_NEAR(t.Distribution, 90, 1e-4);
  EXPECT_NEAR(g.Cash(1590), 2000 - 90, 1e-4);
  EXPECT_NEAR(g.DV1(1), 1000 * 90 / (100.0 * 5), 1e-4);
  EXPECT_EQ(g.DV(1590), 0);
  EXPECT_EQ(t.DividendBefore, 0);
  // A loss leaves nothing to distribute, rather than a negative payout.
  EXPECT_EQ(Pay(1590, -10).Distribution, 0);
}

TEST_F(FundDistributionTest, TheYearsCapitalGainsArePaidInTheFourthQuarter) {
  g.XORD(1590) = 40;
  PlayerHolds(2, 1590, -100);
  Corp(701, 70, "HLD");
  CorpHolds(701, 1590, 10, 100);
  g.Cash(701) = 0;
  const TickContext t = Pay(1590, 100, 40);
  EXPECT_NEAR(t.CapitalGains, 40, 1e-4);
  EXPECT_NEAR(g.Cash(1590), 2000 - 90 - 40, 1e-4);
  EXPECT_EQ(g.XORD(1590), 0);
  EXPECT_NEAR(static_cast<double>(g.CapGains(1)), 1000 * 40 / (100.0 * 5), 1e-4);
  EXPECT_NEAR(g.DV1(1), 1000 * 50 / (100.0 * 5), 1e-4);  // the rest as ordinary income
  // The tenth held brings 9 of income and 4 of gains, 13 in cash, and the two parts are booked
  // separately below.
  EXPECT_NEAR(g.Cash(701), 0.1 * 90 + 0.1 * 40, 1e-4);
  EXPECT_NEAR(g.DV2(701), 9, 1e-4);
  EXPECT_EQ(g.XORD(701), 4);  // a small holder's share of the gains
  // A short seller owes the income and the gains alike.
  EXPECT_NEAR(g.PL(2), -100 * (90 + 40) / (100.0 * 5), 1e-4);
}

TEST_F(FundDistributionTest, TheTrustsPayAtMostAQuarterOfTheirValueAsIncome) {
  Corp(1579, 71, "TRST", 100);
  g.Shares(1579) = 5;
  g.Cash(1579) = 5000;
  PlayerHolds(1, 1579, 1000, 100);
  g.OptionLedger(0) = "1";
  g.OptionLedger(1) = "1579|1|1|2|10|6|2031|0";
  const TickContext t = Pay(1579, 100);
  ASSERT_GT(g.CredRating(1579), 4);
  // The payout is still 90, nine tenths of the income; 25 counts as income and the other 65 as
  // capital returned. Over 500 that is 0.13 a share, so 1000 shares get 130 back.
  EXPECT_NEAR(t.Distribution, 25, 1e-4);
  EXPECT_NEAR(t.ReturnOfCapital, 65, 1e-4);
  // 130 returned against a cost of 100: the cost is gone and 30 is a gain.
  EXPECT_EQ(g.HoldCost(1, 1), 0);
  EXPECT_NEAR(static_cast<double>(g.CapGains(1)), 30, 1e-4);
  // The capital returned lowers the option strikes by 0.13 a share.
  EXPECT_EQ(g.OptionLedger(1), "1579|1|1|2|9.87|6|2031|0");
}

TEST_F(FundDistributionTest, APayoutBeyondTheNetWorthDisqualifiesTheFund) {
  const struct {
    double cash, net_income, extra;
    const char* headline;
  } cases[] = {{50, 100, 0, "FUND can't legally distribute gains; disqualified as ETF."},
               {50, 0, 80, "FUND can't legally distribute capital gains; disqualified as ETF."}};
  for (const auto& c : cases) {
    // The previous case turned the fund into industry 70 and cleared its rate, so both are
    // restored before each run.
    g.IndNum(1590) = 71;
    g.Cash(1590) = c.cash;
    g.DV(1590) = 0.2;
    const TickContext t = Pay(1590, c.net_income, c.extra);
    EXPECT_EQ(g.IndNum(1590), 70);
    EXPECT_EQ(g.DV(1590), 0);
    EXPECT_EQ(t.Distribution, 0);
    // The extra items are cleared in the context too, so it no longer reports gains that were not
    // paid.
    EXPECT_EQ(t.ExtraItems, 0);
    EXPECT_EQ(g.Cash(1590), c.cash);  // nothing is paid
    EXPECT_TRUE(Posted(c.headline)) << c.headline;
  }
}

}  // namespace
}  // namespace tess::testing::distributions_test
