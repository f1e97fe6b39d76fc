/*
 * Runs the monthly interest, income tax and loan sweep routines on small prepared game worlds and
 * checks the balances they leave. The interest tests share a fixture that fixes the inputs of the
 * loan spread, while the tax and sweep tests build a new TradingWorld for each row, so one row's
 * settlement cannot reach the next. Results come back both as return values and through the game
 * state, such as PassVal1 for the taxable amount.
 */
#include "trading/account_upkeep.h"

#include "tests/trading/desk_fixture.h"
#include "text/single.h"

namespace tess::testing::account_upkeep_test {
namespace {

class UpkeepTest : public DeskTest {
 protected:
  UpkeepTest() {
    g.GDPRate = 2;  // no economy term in the loan spread
    g.Difficulty = 1;
    g.IndivTaxRate = 18;
  }
};

TEST_F(UpkeepTest, MonthlyInterestOnCashAndOnTheLoanGoesToCashAndPL) {
  g.Cash(P) = 100000;
  g.Cash(2) = 38000;
  g.Loan(2) = 20000;  // rated BB: 6 + 2 + 0.35 rounds to a loan rate of 8.25
  SeatPlayer(3, "Cy");
  g.NumPlayers = 3;
  g.PlayerStatus(3) = "...OUT...";
  g.Cash(3) = 70000;
  g.PL(P) = 10;
  PayPlayerInterest(g);
  ExpectNoErrors();
  // Cash earns a tenth of the 6 percent rate, 0.6 percent a year, so a month on 100,000 brings
  // 50.00. The factor is single precision, hence the small tolerance below.
  const double on_cash = 100000 * (6 * 0.001_sgl) / 12;
  EXPECT_NEAR(on_cash, 50.00, 1e-4);
  EXPECT_DOUBLE_EQ(g.Cash(P), 100000 + on_cash);
  EXPECT_DOUBLE_EQ(g.PL(P), 10 + on_cash);
  EXPECT_FLOAT_EQ(g.LoanRate, 8.25f);
  // Interest earned and owed are netted: 19.00 less 137.50 is -118.50, taken from cash and PL
  // while the loan itself stays at 20,000.
  const double net2 = 38000 * (6 * 0.001_sgl) / 12 - 20000 * (0.01_sgl * 8.25) / 12;
  EXPECT_NEAR(net2, 19.00 - 137.50, 1e-3);
  EXPECT_DOUBLE_EQ(g.Cash(2), 38000 + net2);
  EXPECT_DOUBLE_EQ(g.PL(2), net2);
  EXPECT_DOUBLE_EQ(g.Loan(2), 20000);
  EXPECT_DOUBLE_EQ(g.Cash(3), 70000);  // out of the game
  EXPECT_DOUBLE_EQ(g.PL(3), 0);
  EXPECT_EQ(g.Headlines(60), "");
}

TEST_F(UpkeepTest, NegativeCashEarnsNothing) {
  g.Cash(P) = -500;
  PayPlayerInterest(g);
  EXPECT_DOUBLE_EQ(g.Cash(P), -500);
  EXPECT_DOUBLE_EQ(g.PL(P), 0);
}

TEST(IncomeTaxTest, OrdinaryIncomeGainsAndTheLossAllowance) {
  // Ordinary income is the sum of xord, pl, dv1 and dv2; in the first row that is 10,000, and
  // 3,000 of the loss brings the taxable amount to 7,000.
  const struct {
    double xord, pl, dv1, dv2, gains;
    float exch;
    double tax, taxable, carry_after_settlement;
  } cases[] = {
      // A 5,000 loss: 3,000 of it against ordinary income, 2,000 carried.
      {6000, 2000, 1500, 500, -5000, 1, 7000 * 0.26, 7000, -2000},
      // A small loss is set off whole.
      {10000, 0, 0, 0, -1000, 1, 9000 * 0.26, 9000, 0},
      // The allowance scales with the exchange rate.
      {0, 20000, 0, 0, -8000, 2, 14000 * 0.26, 14000, -2000},
      // No ordinary income: no allowance, no tax, the loss stays whole.
      {0, 0, 0, 0, -5000, 1, 0, 0, -5000},
      {-2000, 0, 0, 0, -5000, 1, 0, -2000, -5000},
      // An ordinary loss set against gains: only the capital-gains rate.
      {-2000, 0, 0, 0, 5000, 1, 3000 * 0.18, 3000, 5000},
      {-8000, 0, 0, 0, 5000, 1, 0, -3000, 5000},
      // Both positive: each at its own rate.
      {0, 1000, 0, 0, 2000, 1, 1000 * 0.26 + 2000 * 0.18, 3000, 2000},
  };
  for (const auto& c : cases) {
    // Mode 0 only works out the tax and must leave CapGains alone; mode 1 also settles, keeping
    // just the unused part of a loss.
    for (int mode : {0, 1}) {
      TradingWorld w;
      w.g.IndivTaxRate = 18;
      w.g.ExchRate = c.exch;
      w.g.XORD(1) = static_cast<int64_t>(c.xord);
      w.g.PL(1) = c.pl;
      w.g.DV1(1) = c.dv1;
      w.g.DV2(1) = c.dv2;
      w.g.CapGains(1) = c.gains;
      EXPECT_NEAR(PlayerIncomeTax(w.g, 1, mode), c.tax, 1e-6) << c.xord << " " << c.gains << " mode " << mode;
      EXPECT_DOUBLE_EQ(w.g.PassVal1, c.taxable) << c.xord << " " << c.gains;
      const double carry = mode == 1 ? c.carry_after_settlement : c.gains;
      EXPECT_DOUBLE_EQ(static_cast<double>(w.g.CapGains(1)), carry) << c.xord << " " << c.gains << " " << mode;
    }
  }
}

TEST_F(UpkeepTest, IncomeTaxOfNoSuchPlayerIsReportedAndZero) {
  g.PassVal1 = 0;
  errors.Expect("PlayerIncomeTax");
  EXPECT_EQ(PlayerIncomeTax(g, 11, 1), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "PlayerIncomeTax");
}

TEST(AutoSweepTest, SpareCashRepaysTheLoanOfPlayersWhoSweep) {
  // The repayment is the smaller of cash and loan: 5,000 against 12,000 leaves a loan of 7,000,
  // and 15,000 against 12,000 leaves 3,000 in cash.
  const struct {
    double cash, loan;
    int sweep;
    const char* status;
    double cash_after, loan_after;
  } cases[] = {
      {5000, 12000, 1, "Ann", 0, 7000},
      {15000, 12000, 1, "Ann", 3000, 0},
      {12000, 12000, 1, "Ann", 0, 0},
      {15000, 12000, 0, "Ann", 15000, 12000},
      {15000, 12000, 1, "...OUT...", 15000, 12000},
      {-100, 12000, 1, "Ann", -100, 12000},
      {5000, 0, 1, "Ann", 5000, 0},
  };
  for (const auto& c : cases) {
    TradingWorld w;
    w.g.Cash(1) = c.cash;
    w.g.Loan(1) = c.loan;
    w.g.AutoSweep(1) = c.sweep;
    w.g.PlayerStatus(1) = c.status;
    AutoSweepCash(w.g);
    EXPECT_DOUBLE_EQ(w.g.Cash(1), c.cash_after) << c.cash << " " << c.loan << " " << c.sweep << " " << c.status;
    EXPECT_DOUBLE_EQ(w.g.Loan(1), c.loan_after) << c.cash << " " << c.loan << " " << c.sweep << " " << c.status;
  }
}

}  // namespace
}  // namespace tess::testing::account_upkeep_test
