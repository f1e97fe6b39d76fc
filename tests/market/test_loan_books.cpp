#include "market/loan_books.h"

#include <algorithm>
#include <string>

#include "engine/scenarios/story.h"
#include "market/valuation.h"
#include "tests/market/fixture.h"

namespace tess::testing::loan_books_test {
namespace {

constexpr int kBank = 30;
constexpr int kBorrower = 400;

class LoanBookTest : public MarketTest {
 protected:
  LoanBookTest() {
    g.ExchRate = 1;
    g.CreditMultiple = 2.5;
    Activate(kBank, 1);
    g.BA(kBank) = 12;
    Borrower(kBorrower, 1000, 50);
  }
  void Borrower(int n, double loan, double cash) {
    Activate(n, 5);
    g.BA(n) = kBank;
    g.Loan(n) = loan;
    g.Cash(n) = cash;
  }
};

TEST_F(LoanBookTest, BankCashFollowsItsBorrowersCash) {
  g.Cash(kBank) = 700;
  CorpInfoItems(g, kBank);
  EXPECT_EQ(g.CDsExtra(kBank), 50);
  EXPECT_EQ(g.Cash(kBank), 750);
  g.Cash(kBorrower) += 10;
  CorpInfoItems(g, kBank);
  EXPECT_EQ(g.Cash(kBank), 760);
  g.Cash(kBorrower) = -5;  // an overdrawn borrower keeps no deposit
  CorpInfoItems(g, kBank);
  EXPECT_EQ(g.Cash(kBank), 700);
  EXPECT_EQ(g.CDsExtra(kBank), 0);
}

TEST_F(LoanBookTest, NegativeLoansOfActiveEntitiesAreCleared) {
  Borrower(500, -20, 0);
  g.BA(500) = 60;  // another bank's borrower
  Activate(50, 1);
  g.Loan(50) = -7;  // an interbank loan
  g.ST(600) = 2;
  g.Loan(600) = -3;  // gone: left alone
  g.Loan(1) = -4;    // players are not scanned
  BankLoanBook(g, kBorrower);
  EXPECT_EQ(g.Loan(500), 0);
  EXPECT_EQ(g.Loan(50), 0);
  EXPECT_EQ(g.Loan(600), -3);
  EXPECT_EQ(g.Loan(1), -4);
}

// A single negative loan is found wherever it lies in the table: at either
// end, and at each place of a block the table is read in.
TEST_F(LoanBookTest, ANegativeLoanIsFoundAnywhereInTheTable) {
  for (const int n : {11, 12, 17, 18, 19, 26, 777, 1590, 1593, 1594, 1595, 1599, 1600}) {
    SCOPED_TRACE(n);
    Activate(n, 5);
    g.Loan(n) = -0.01;
    BankLoanBook(g, kBorrower);
    EXPECT_EQ(g.Loan(n), 0);
    EXPECT_EQ(g.Loan(kBorrower), 1000);
  }
}

TEST_F(LoanBookTest, BookTotalsAndTheLargestBorrower) {
  Borrower(401, 3000, 0);
  Borrower(402, 3000, 0);  // equal loans: the first stays the largest
  Activate(80, 1);
  g.BA(80) = kBank;
  g.Loan(80) = 999;  // a bank borrowing from the bank is no business loan
  g.ConsumerLoans(kBank) = 100;
  g.MortgageLoans(kBank) = 200;
  g.Subprime(kBank) = 300;
  g.Loan(kBank + 1) = 400;
  g.ExchRate = 0.25f;  // a smallest loan of 2,500
  const LoanBookTotals t = BankLoanBook(g, kBorrower);
  EXPECT_EQ(t.business, 7000);
  EXPECT_EQ(t.largest, 3000);
  EXPECT_EQ(t.book, 8000);
  EXPECT_EQ(g.BankFlag(kBank), 401);  // 3000 is above a quarter of 8000 and above 2,500
}

TEST_F(LoanBookTest, BankFlagNeedsAQuarterOfTheBookAndTheSmallestLoan) {
  struct Case {
    double largest, rest;
    float exch;
    int flag;
  };
  const Case cases[] = {
      {30000, 80000, 1, kBorrower},  // 27 % of 110,000
      {30000, 100000, 1, 0},         // 23 %
      {9000, 1000, 1, 0},            // most of the book, but below 10,000
      {9000, 1000, 0.5f, kBorrower},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.largest);
    g.ExchRate = c.exch;
    g.Loan(kBorrower) = c.largest;
    g.ConsumerLoans(kBank) = static_cast<int64_t>(c.rest);
    BankLoanBook(g, kBank);
    EXPECT_EQ(g.BankFlag(kBank), c.flag);
  }
}

TEST_F(LoanBookTest, LastBankHasNoInterbankLoan) {
  for (int bank : {84, 85}) {
    Activate(bank, 1);
    g.ConsumerLoans(bank) = 10;
  }
  g.Loan(85) = 500;  // lent by bank 84
  g.Loan(86) = 700;  // an insurer's loan from elsewhere
  g.BA(86) = 20;
  Activate(86, 2);
  EXPECT_EQ(BankLoanBook(g, 84).book, 510);
  EXPECT_EQ(BankLoanBook(g, 85).book, 10);
}

class CapacityTest : public LoanBookTest {
 protected:
  // X valued up to its net worth.
  void Valued(int X, double adj_net_worth, double debt, double loan) {
    g.AdjNetWorth = adj_net_worth;
    g.TotalDebt = debt;
    g.LoanOwed = loan;
    g.CurLender = g.BA(X);
  }
};

TEST_F(CapacityTest, PlayerNeedsATradingLevel) {
  g.ST(1) = 1;
  Valued(1, 300, 100, 100);
  BorrowingCapacity(g, 1);
  EXPECT_EQ(g.CreditAvail, 0);
  g.TradingLevel(1) = 200;
  BorrowingCapacity(g, 1);
  EXPECT_EQ(g.CreditAvail, 200);
  Valued(1, 33, 100, 100);  // below a third of the debt
  BorrowingCapacity(g, 1);
  EXPECT_EQ(g.CreditAvail, 0);
}

TEST_F(CapacityTest, FrozenLenderStopsItsBorrowersUnlessOneControllerHoldsBoth) {
  struct Case {
    int bank_owner, borrower_owner, bank_rating;
    double credit;
    int bank_flag;
  };
  const Case cases[] = {
      {0, 0, 5, 0, 1},
      {500, 600, 5, 0, 1},
      {500, 500, 5, 1500, 1},  // lender and borrower under one controller
      {0, 0, 7, 1500, 0},      // a sound lender lends again
      {3, 0, 5, 1500, 1},      // a player's bank: the borrower keeps its own flag
  };
  g.ConsumerLoans(kBank) = 100000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank_owner * 100 + c.borrower_owner);
    g.CreditLine(kBank) = 1;
    g.CreditLine(kBorrower) = 0;
    g.Owner(kBank) = c.bank_owner;
    g.Owner(kBorrower) = c.borrower_owner;
    g.CredRating(kBank) = c.bank_rating;
    Valued(kBorrower, 1000, 1000, 1000);
    BorrowingCapacity(g, kBorrower);
    EXPECT_EQ(g.CreditAvail, c.credit);
    EXPECT_EQ(g.CreditLine(kBank), c.bank_flag);
  }
}

TEST_F(CapacityTest, LenderSizeLimitsACorporation) {
  struct Case {
    int64_t book_rest;  // the lender's consumer loans besides the borrower's 1,000
    double credit;
  };
  const Case cases[] = {
      {0, 9000},                     // a small lender still lends 10,000 in all
      {35000, 9000},                 // a quarter of the book is below 10,000: 10,000 in all
      {59000, 59000.0 / 3 - 1000},   // a third of the book net of the loan, less the loan
      {99000, 24000},                // that third is above the base: no limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.book_rest);
    Valued(kBorrower, 10000, 1000, 1000);  // base 25,000, 24,000 of it unused
    g.ConsumerLoans(kBank) = c.book_rest;
    BorrowingCapacity(g, kBorrower);
    EXPECT_NEAR(g.CreditAvail, c.credit, 1e-9);
  }
}

TEST_F(CapacityTest, FirstValuationSetsTheLoanLimit) {
  g.CreditMultiple = 0;
  g.COCNT = 7;
  g.PrimeRate = 6;
  g.Difficulty = 3;
  Valued(kBorrower, 100, 0, 0);
  BorrowingCapacity(g, kBorrower);
  EXPECT_EQ(g.CreditMultiple, 2.5);
  EXPECT_EQ(g.CreditAvail, 250);
}

TEST(CreditLimits, MultipleFollowsThePrimeRate) {
  struct Case {
    float prime;
    int difficulty;
    double multiple;
  };
  const Case cases[] = {
      {6, 3, 2.5}, {8, 3, 2.3}, {12, 3, 2.0}, {15, 3, 2.0},
      {4, 3, 2.8}, {1, 3, 3.0}, {6, 2, 1.5}, {1, 1, 2.0},
  };
  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp(dir.path());
  auto g = MakeGameState(hp.platform);
  for (const Case& c : cases) {
    g->PrimeRate = c.prime;
    g->Difficulty = c.difficulty;
    CreditLimits(*g);
    EXPECT_NEAR(g->CreditMultiple, c.multiple, 1e-12) << c.prime << " " << c.difficulty;
  }
}

}  // namespace
}  // namespace tess::testing::loan_books_test
