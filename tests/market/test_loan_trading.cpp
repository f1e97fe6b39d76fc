#include "market/loan_trading.h"

#include <string>

#include "tests/market/fixture.h"
#include "tests/market/quiet_economy.h"

namespace tess::testing::loan_trading_test {
namespace {

constexpr int kBuyer = 20;
constexpr int kSeller = 30;
constexpr int kBorrower = 400;  // 400 MOD 17 = 9

class LoanTradingTest : public MarketTest {
 protected:
  LoanTradingTest() {
    QuietEconomy(g);
    g.CreditMultiple = 2.5;
    for (int bank : {kBuyer, kSeller}) {
      Activate(bank, 1);
      g.BA(bank) = 12;
    }
    g.Sym(kBuyer) = "NEWB";
    g.Sym(kSeller) = "OLDB";
    g.Sym(kBorrower) = "WIDG";
  }

  // A company whose balance sheet earns the rating wanted: working capital,
  // cash and a bank loan from the seller.
  void Company(int n, double work_cap, double cash, double loan, bool profit_record) {
    Activate(n, 5);
    g.BA(n) = kSeller;
    g.WorkingCapital(n) = work_cap;
    g.Cash(n) = cash;
    g.Loan(n) = loan;
    for (double* p : {&g.PL1(n), &g.PL2(n), &g.PL3(n), &g.PL4(n)}) *p = profit_record ? 10 : 0;
    g.CredRating(n) = 5;  // stale: the price must rate afresh
  }
};

TEST_F(LoanTradingTest, PriceFollowsTheFreshRating) {
  const struct {
    const char* name;
    int borrower;
    double work_cap, cash, loan;
    bool profit_record;
    double proj_earn;
    int rating, price;
  } cases[] = {
      {"AAA", kBorrower, 0, 1050, 50, true, 5, 10, 108},
      {"AA, profitable: no bonus above 8", kBorrower, 0, 100, 0, false, 5, 9, 106},
      {"A, profitable", kBorrower, 130, 0, 30, false, 5, 8, 105},
      {"A", kBorrower, 130, 0, 30, false, 0, 8, 104},
      {"BB at par", kBorrower, 220, 0, 120, false, 0, 6, 100},
      {"C", kBorrower, 700, 0, 600, false, 0, 2, 92},
      {"D, profitable: five points", kBorrower, 90, 0, 100, false, 5, 1, 61},
      {"D", kBorrower, 90, 0, 100, false, 0, 1, 56},
      {"insolvent, profitable", kBorrower, 50, 0, 100, false, 5, 0, 27},
      {"insolvent", kBorrower, 50, 0, 100, false, -5, 0, 26},
      {"D, other number", 410, 90, 0, 100, false, 0, 1, 65 - 410 % 17},
  };
  for (const auto& c : cases) {
    Company(c.borrower, c.work_cap, c.cash, c.loan, c.profit_record);
    g.ProjEarn(c.borrower) = c.proj_earn;
    EXPECT_EQ(GetLoanPrice(g, c.borrower), c.price) << c.name;
    EXPECT_EQ(g.CredRating(c.borrower), c.rating) << c.name;
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(LoanTradingTest, ABankBorrowerNeverEarnsTheBonus) {
  constexpr int kBank = 85;  // 85 MOD 17 = 0
  Activate(kBank, 1);
  g.BA(kBank) = kBuyer;
  g.DemandDeposits(kBank) = 100;
  g.Cash(kBank) = 95;  // capital below zero, assets still covering 90 % of deposits
  g.ProjEarn(kBank) = 50;
  EXPECT_EQ(GetLoanPrice(g, kBank), 65);
  EXPECT_EQ(g.CredRating(kBank), 1);
}

TEST_F(LoanTradingTest, APriceErrorIsReportedAndPricesAtZero) {
  EXPECT_EQ(GetLoanPrice(g, 1700), 0);
  // The company table is read first, and fails first.
  errors.Expect("CorpInfoItems", kErrOutOfRange);
  errors.Expect("GetLoanPrice", kErrOutOfRange);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back().routine, "GetLoanPrice");
  EXPECT_EQ(errors.back().diagnostic, "TGT= 1700");
  EXPECT_EQ(errors.back().entity, 1700);
}

TEST_F(LoanTradingTest, AtParOnlyCashMoves) {
  Company(kBorrower, 220, 0, 120, false);
  g.Cash(kBuyer) = 1000;
  g.Cash(kSeller) = 50;
  g.BadDebtReserve(kBuyer) = 7;
  g.BadDebtReserve(kSeller) = -5;  // not refilled: no discount to carry
  g.PL(kSeller) = 3;
  LoanAcq(g, kBuyer, kSeller, kBorrower);
  EXPECT_EQ(g.Cash(kBuyer), 880);
  EXPECT_EQ(g.Cash(kSeller), 170);
  EXPECT_EQ(g.BadDebtReserve(kBuyer), 7);
  EXPECT_EQ(g.BadDebtReserve(kSeller), -5);
  EXPECT_EQ(g.PL(kSeller), 3);
  EXPECT_EQ(g.BA(kBorrower), kBuyer);
  EXPECT_EQ(g.Loan(kBorrower), 120);  // only the lender changes
}

TEST_F(LoanTradingTest, DiscountsAndPremiumsGoThroughTheReserves) {
  const struct {
    const char* name;
    double work_cap, cash, loan;
    bool profit_record;
    double buyer_reserve, seller_reserve;
    double paid;  // face less discount
    double buyer_reserve_after, seller_reserve_after, buyer_pl, seller_pl;
  } cases[] = {
      // 92 % of 600: a discount of 48 the seller's reserve cannot bear.
      {"discount", 700, 0, 600, false, 0, 10, 552, 48, 250, 0, -38 - 250},
      // 108 % of 50: the seller gains a premium of 4 that the buyer's reserve cannot bear.
      {"premium", 0, 1050, 50, true, 1, 3, 54, 250, 7, -3 - 250, 0},
  };
  for (const auto& c : cases) {
    Company(kBorrower, c.work_cap, c.cash, c.loan, c.profit_record);
    g.ProjEarn(kBorrower) = 0;
    g.BA(kBorrower) = kSeller;
    g.Cash(kBuyer) = 1000;
    g.Cash(kSeller) = 0;
    g.PL(kBuyer) = g.PL(kSeller) = 0;
    g.BadDebtReserve(kBuyer) = c.buyer_reserve;
    g.BadDebtReserve(kSeller) = c.seller_reserve;
    LoanAcq(g, kBuyer, kSeller, kBorrower);
    EXPECT_DOUBLE_EQ(g.Cash(kSeller), c.paid) << c.name;
    EXPECT_DOUBLE_EQ(g.Cash(kBuyer), 1000 - c.paid) << c.name;
    EXPECT_DOUBLE_EQ(g.BadDebtReserve(kBuyer), c.buyer_reserve_after) << c.name;
    EXPECT_DOUBLE_EQ(g.BadDebtReserve(kSeller), c.seller_reserve_after) << c.name;
    EXPECT_DOUBLE_EQ(g.PL(kBuyer), c.buyer_pl) << c.name;
    EXPECT_DOUBLE_EQ(g.PL(kSeller), c.seller_pl) << c.name;
  }
}

TEST_F(LoanTradingTest, TheRefillFollowsTheExchangeRate) {
  g.ExchRate = 2;
  Company(kBorrower, 700, 0, 600, false);
  g.BadDebtReserve(kSeller) = 10;
  LoanAcq(g, kBuyer, kSeller, kBorrower);
  EXPECT_DOUBLE_EQ(g.BadDebtReserve(kSeller), 500);
  EXPECT_DOUBLE_EQ(g.PL(kSeller), -38 - 500);
}

TEST_F(LoanTradingTest, TheHeadlineWaitsAndAnEarlierOneIsPostedFirst) {
  Company(kBorrower, 700, 0, 600, false);
  g.Headline = "Earlier news";
  LoanAcq(g, kBuyer, kSeller, kBorrower);
  EXPECT_EQ(g.Headlines(60), "Earlier news.");
  const std::string acquired = "NEWB has acquired WIDG loan from OLDB at 92% of face value";
  const std::string sold = "OLDB has sold WIDG loan to NEWB at 92% of face value";
  EXPECT_TRUE(g.Headline == acquired || g.Headline == sold) << g.Headline;
  // Both wordings occur.
  bool seen_acquired = false, seen_sold = false;
  for (int i = 0; i < 40; ++i) {
    g.Headline.clear();
    g.BA(kBorrower) = kSeller;
    LoanAcq(g, kBuyer, kSeller, kBorrower);
    seen_acquired |= g.Headline == acquired;
    seen_sold |= g.Headline == sold;
  }
  EXPECT_TRUE(seen_acquired && seen_sold);
}

TEST_F(LoanTradingTest, SellingToItselfChangesNothing) {
  Company(kBorrower, 700, 0, 600, false);
  g.Cash(kSeller) = 100;
  g.BadDebtReserve(kSeller) = 10;
  g.CredRating(kBorrower) = 5;
  LoanAcq(g, kSeller, kSeller, kBorrower);
  EXPECT_EQ(g.Cash(kSeller), 100);
  EXPECT_EQ(g.BadDebtReserve(kSeller), 10);
  EXPECT_EQ(g.BA(kBorrower), kSeller);
  EXPECT_EQ(g.Headline, "");
  EXPECT_EQ(g.CredRating(kBorrower), 5);  // not even priced
}

TEST_F(LoanTradingTest, OnlyABankWithASizableBookOfManyBorrowersSells) {
  const struct {
    const char* name;
    int bank;
    int borrowers;       // active companies owing the bank 1,000 each
    int without_loan;    // and borrowers owing nothing
    float exch_rate;
    int bank_status;
    int expected;
  } cases[] = {
      {"six borrowers, 6,000", kSeller, 6, 0, 1, 1, 0},
      {"five borrowers", kSeller, 5, 2, 1, 1, 1},
      {"book below 5,000 x rate", kSeller, 6, 0, 1.25f, 1, 1},
      {"inactive bank", kSeller, 6, 0, 1, 2, 1},
      {"a company", kBorrower, 0, 0, 1, 1, 1},
      {"a player", 3, 0, 0, 1, 1, 1},
  };
  for (const auto& c : cases) {
    for (int n = 500; n < 520; ++n) g.ST(n) = 0;
    for (int i = 0; i < c.borrowers + c.without_loan; ++i) {
      Activate(500 + i, 5);
      g.BA(500 + i) = kSeller;
      g.Loan(500 + i) = i < c.borrowers ? 1000 : 0;
    }
    g.ExchRate = c.exch_rate;
    g.ST(kSeller) = c.bank_status;
    Activate(kBorrower, 5);
    g.NumPlayers = 4;
    EXPECT_EQ(SmallBank(g, c.bank), c.expected) << c.name;
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(LoanTradingTest, OtherBanksAndGoneCompaniesAreNoBorrowers) {
  for (int i = 0; i < 5; ++i) {
    Activate(500 + i, 5);
    g.BA(500 + i) = kSeller;
    g.Loan(500 + i) = 2000;
  }
  Activate(60, 1);  // a bank borrowing from the bank
  g.BA(60) = kSeller;
  g.Loan(60) = 2000;
  g.ST(510) = 2;
  g.BA(510) = kSeller;
  g.Loan(510) = 2000;
  EXPECT_EQ(SmallBank(g, kSeller), 1);
  Activate(510, 5);
  EXPECT_EQ(SmallBank(g, kSeller), 0);
}

}  // namespace
}  // namespace tess::testing::loan_trading_test
