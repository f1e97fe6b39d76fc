#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/banks/bank_liquidity.h"
#include "engine/finance/corporate_services.h"
#include "market/model_utils.h"
#include "shell/play/headlines.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::bank_liquidity_test {
namespace {

constexpr int kNext = 21;  // owes kBank on the interbank chain
constexpr int kBuyer = 30;
constexpr int kBorrower = 500;

// Two banks on the interbank chain and a third with cash to buy loans; all
// three are controlled by no one, so no capital injection reaches them.
class BankLiqTest : public BooksTest {
 protected:
  BankLiqTest() {
    for (int b : {kBank, kNext, kBuyer}) {
      Corp(b, 1, "B" + std::to_string(b), 10);
      g.Owner(b) = 0;
      g.CreditLine(b) = 1;  // frozen: no bond purchases get in the way
    }
    g.Cash(kBuyer) = 1000;
  }
  void ClearHeadlines() {
    for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
  }
  // kBank is 8 short, with nothing to sell but BORR's loan of 8, too small
  // to be called.
  void OneLoanToSell(int rating) {
    Corp(kBorrower, 7, "BORR");
    g.CredRating(kBorrower) = rating;
    g.BA(kBorrower) = kBank;
    g.Loan(kBorrower) = 8;
    g.Cash(kBorrower) = 0;
    g.Cash(kBank) = -8;
    g.Cash(kBuyer) = 1000;
    g.CreditLine(kBank) = 0;
  }
  // kBank has lent 28,000 to ten companies rated 5, holds portfolios just
  // too small to sell and owes deposits of 31,000, with an overdraft of 300:
  // thin capital (rated 6) and too small a shortfall to call loans.
  void LendingBank() {
    g.ConsumerLoans(kBank) = 2000;
    g.MortgageLoans(kBank) = 1500;
    g.Subprime(kBank) = 1500;
    for (int c = 500; c < 510; ++c) {
      Corp(c, 7, "C" + std::to_string(c), 10);
      g.BA(c) = kBank;
      g.Loan(c) = 2800;
      g.CredRating(c) = 5;
    }
    g.DemandDeposits(kBank) = 31000;
    g.Cash(kBank) = -300;
    g.JBOS(kBank) = 0;
    g.BCOUP(kBank).clear();
    g.CreditLine(kBank) = 0;
  }
};

TEST_F(BankLiqTest, TheInterbankLoanNeverEndsAboveTheCeiling) {
  g.Cash(kBank) = -5000;
  g.Loan(kBank) = 1900;
  g.BA(kBank) = kBuyer;
  g.Loan(kNext) = 2600;  // repays the 600 over the ceiling to kBank
  g.Cash(kNext) = 100;
  BankLiq(g, 0);
  for (int b : {kBank, kNext, kBuyer}) EXPECT_LE(g.Loan(b), kInterbankCeiling) << b;
  EXPECT_EQ(g.Loan(kNext), 2000);
}

TEST_F(BankLiqTest, ABankNumberTouchesOnlyThatBank) {
  g.Cash(kNext) = 100;
  g.Loan(kNext) = 50;
  g.BA(kNext) = kBuyer;
  g.Cash(kBank) = 100;
  g.Loan(kBank) = 50;
  g.BA(kBank) = kBuyer;
  BankLiq(g, kBank);
  EXPECT_EQ(g.Loan(kBank), 0);
  EXPECT_DOUBLE_EQ(g.Cash(kBuyer), 1050);
  EXPECT_EQ(g.Loan(kNext), 50);
  for (int outside : {86, 500}) {
    BankLiq(g, outside);
    EXPECT_EQ(g.Loan(kNext), 50) << outside;
  }
  BankLiq(g, 0);  // every bank
  EXPECT_EQ(g.Loan(kNext), 0);
}

TEST_F(BankLiqTest, AShortBankBorrowsItsShortfallFromItsLender) {
  g.Cash(kBank) = -100;
  g.BA(kBank) = kBuyer;
  BankLiq(g, kBank);
  EXPECT_GE(g.Cash(kBank), 0);
  EXPECT_LE(g.Cash(kBank), 50);
  EXPECT_DOUBLE_EQ(g.Cash(kBuyer), 1000 - g.Loan(kBank));
}

TEST_F(BankLiqTest, AWellCapitalisedBankGetsADepositInflow) {
  g.Cash(kBank) = -10;
  g.ConsumerLoans(kBank) = 1500;
  g.DemandDeposits(kBank) = 600;
  g.CDs(kBank) = 400;
  BankDeficit(g, kBank);
  EXPECT_DOUBLE_EQ(g.Cash(kBank), 40);
  EXPECT_DOUBLE_EQ(g.CDs(kBank), 420);
  EXPECT_DOUBLE_EQ(g.DemandDeposits(kBank), 630);
  EXPECT_EQ(g.ConsumerLoans(kBank), 1500);  // nothing else was tried
}

TEST_F(BankLiqTest, SingleLoansSellAtAPriceSetByTheBorrowersRating) {
  const struct {
    int rating, pct;
  } cases[] = {{0, 50}, {1, 70}, {2, 96}, {6, 100}, {10, 104}};
  for (const auto& c : cases) {
    OneLoanToSell(c.rating);
    BankDeficit(g, kBank);
    const double proceeds = 8.0 * c.pct / 100;
    EXPECT_NEAR(g.Cash(kBuyer), 1000 - proceeds, 1e-9) << c.rating;
    EXPECT_NEAR(g.Cash(kBank), -8 + proceeds, 1e-9) << c.rating;
    EXPECT_EQ(g.BA(kBorrower), kBuyer) << c.rating;
    // A bank still short ends with its lending frozen.
    EXPECT_EQ(g.CreditLine(kBank), proceeds < 8 ? 1 : 0) << c.rating;
  }
  EXPECT_TRUE(Posted("B20 has sold BORR loan to B30 at 50% of face value."));
}

// The single-screen edition offers no loan of a borrower rated 0.
TEST_F(BankLiqTest, TheSingleScreenEditionSellsNoLoanOfAnInsolventBorrower) {
  g.SingleScreen = 1;
  for (const int rating : {0, 1}) {
    OneLoanToSell(rating);
    BankDeficit(g, kBank);
    EXPECT_EQ(g.BA(kBorrower), rating == 0 ? kBank : kBuyer) << rating;
    EXPECT_NEAR(g.Cash(kBank), rating == 0 ? -8 : -8 + 0.7 * 8, 1e-9) << rating;
  }
}

// A hopelessly insolvent bank wins a lawsuit before any other remedy: its
// consumer loans, which a buyer would take, stay. The government it sued
// goes by the seed, except in the single-screen edition.
TEST_F(BankLiqTest, HopelessInsolvencyGetsTheWindfallFirst) {
  const struct {
    int32_t seed, single;
    const char* nation;
  } cases[] = {{3, 0, "Russian"}, {4, 0, "British"}, {5, 0, "German"}, {4, 1, "Russian"}, {5, 1, "Russian"}};
  for (const auto& c : cases) {
    ClearHeadlines();
    g.Seed = c.seed;
    g.SingleScreen = c.single;
    g.Cash(kBank) = -5000;
    g.ConsumerLoans(kBank) = 3000;  // total assets -2,000
    g.TaxLossCarry(kBank) = -1000;
    g.Cash(kBuyer) = 10000;
    g.CreditLine(kBank) = 0;
    BankDeficit(g, kBank);
    EXPECT_GE(g.Cash(kBank), 250) << c.seed;
    EXPECT_LE(g.Cash(kBank), 450) << c.seed;
    EXPECT_EQ(g.ConsumerLoans(kBank), 3000) << c.seed;
    EXPECT_EQ(g.Cash(kBuyer), 10000) << c.seed;
    EXPECT_DOUBLE_EQ(g.TaxLossCarry(kBank), -550) << c.seed;
    EXPECT_EQ(g.CreditLine(kBank), 0) << c.seed;
    EXPECT_EQ(g.Headlines(60), std::string("B20 wins massive judgment in lawsuit against ") + c.nation + " government.")
        << c.seed << " " << c.single;
  }
}

// Total assets of -100 or more, or an overdraft of 1,000 or less, is not
// hopeless: the other remedies run.
TEST_F(BankLiqTest, NoWindfallShortOfHopeless) {
  const struct {
    double cash;
    int64_t consumer_loans, loans_after;
  } cases[] = {
      {-5000, 4950, 4950 - 1238},  // total assets -50: a quarter of the loans is sold
      {-1000, 0, 0},               // total assets -1,000 but a small overdraft
  };
  for (const auto& c : cases) {
    ClearHeadlines();
    g.Cash(kBank) = c.cash;
    g.ConsumerLoans(kBank) = c.consumer_loans;
    g.Cash(kBuyer) = 10000;
    BankDeficit(g, kBank);
    EXPECT_EQ(HeadlineListed(g, "wins massive judgment"), 0) << c.cash;
    EXPECT_EQ(g.ConsumerLoans(kBank), c.loans_after) << c.cash;
    EXPECT_DOUBLE_EQ(g.Cash(kBank), c.cash + static_cast<double>(c.consumer_loans - c.loans_after)) << c.cash;
    EXPECT_EQ(g.CreditLine(kBank), 1) << c.cash;  // still short: frozen
  }
}

// The single-screen edition urges a bond issue only on a bank under a
// corporate controller.
TEST_F(BankLiqTest, RegulatorsUrgeBondsOnCorporateBanksOnlyInTheSingleScreenEdition) {
  Corp(600, 70, "PRNT", 100);
  g.MaxBondIssue = 5000;
  const struct {
    int32_t single, owner;
    bool urged;
  } cases[] = {{0, 0, true}, {0, 600, true}, {1, 0, false}, {1, 600, true}};
  for (const auto& c : cases) {
    ClearHeadlines();
    LendingBank();
    g.SingleScreen = c.single;
    g.Owner(kBank) = c.owner;
    BankDeficit(g, kBank);
    EXPECT_EQ(HeadlineListed(g, "Bank regulators urge B20 to raise long-term capital (bonds)."), c.urged ? 1 : 0)
        << c.single << " " << c.owner;
    EXPECT_EQ(g.JBOS(kBank) > 0, c.urged) << c.single << " " << c.owner;
  }
}

TEST_F(BankLiqTest, SubprimeGoesToAnotherHolderOnlyAboveATenPercentDiscount) {
  Corp(90, 2, "INSR");
  g.SubprimeStage = -2;  // armed: the discount runs 10..20 by management
  g.GDPRate = 0;
  bool bought = false;
  for (int m : {-10, 0, 10}) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      g.rng.Fix(seed);
      g.MgmtQuality(kBank) = m;
      g.Subprime(kBank) = 4000;
      g.Cash(kBank) = 0;
      g.BadDebtReserve(kBank) = 5000;
      for (int t = 11; t <= 130; ++t) {
        if (t != kBank) g.Subprime(t) = 0;
        if (t != kBank && g.ST(t) == 1) g.Cash(t) = 1e6;
      }
      const int d = PolicyScore(g, 0, static_cast<int16_t>(m));
      SubprimeTrade(g, kBank);
      int64_t elsewhere = 0;
      for (int t = 11; t <= 130; ++t)
        if (t != kBank) elsewhere += g.Subprime(t);
      EXPECT_EQ(g.Subprime(kBank), 3000);
      const double price = 1000 - std::round(1000.0 * d / 100);
      EXPECT_DOUBLE_EQ(g.Cash(kBank), price);
      EXPECT_DOUBLE_EQ(g.BadDebtReserve(kBank), 5000 - (1000 - price));
      if (d <= 10) {
        EXPECT_EQ(elsewhere, 0) << d;
      }
      bought = bought || elsewhere == 1000;
    }
  }
  EXPECT_TRUE(bought);
}

}  // namespace
}  // namespace tess::testing::bank_liquidity_test
