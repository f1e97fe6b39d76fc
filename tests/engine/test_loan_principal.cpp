// Bank-loan principal: the repayment share by rating and cash, default,
// small loans, funds and the covenant call with its headline.
#include <gtest/gtest.h>

#include "engine/finance/corporate_services.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::loan_principal_test {
namespace {

// Puts one borrower and its bank into the books and checks what LoanPrin returns for it, along
// with what the call leaves in g.CurLender and g.Headline. Due rewrites loan and cash before each
// call, while the stored rating, the seed and the headline carry over from call to call within a
// test. The covenant tests reuse the same borrower with a weak stored rating.
constexpr int32_t kCo = 500;

class LoanPrinTest : public BooksTest {
 protected:
  LoanPrinTest() {
    Corp(kBank, 1, "FBK");
    Corp(kCo, 7, "SEVN");
    g.BA(kCo) = kBank;
    g.CredRating(kCo) = 10;
  }

  // The rating argument is separate from the stored g.CredRating; with -1 the stored one counts.
  double Due(double loan, double cash, int32_t rating) {
    g.Loan(kCo) = loan;
    g.Cash(kCo) = cash;
    return LoanPrin(g, kCo, rating);
  }
};

TEST_F(LoanPrinTest, PaymentFollowsRatingCashAndSize) {
  struct Case {
    const char* what;
    double loan, cash;
    int32_t rating, industry, bonds;
    double due;
  };
  // Ordinary payments fit half a percent of the loan per rating step below 11: rated 10 gives 5 of
  // 1,000, rated 2 gives 45. The large-cash row is 15 % of 900 plus 500, hence 635; the rich
  // default pays 80 % of its 600 cash.
  const Case cases[] = {
      {"rated 10, little cash", 1000, 100, 10, 7, 0, 5},
      {"rated 2, little cash", 1000, 100, 2, 7, 0, 45},
      {"cash above 35 % of the loan", 1000, 400, 10, 7, 0, 150},
      {"default, limited to cash", 1000, 100, 1, 7, 0, 100},
      {"default, overdrawn", 1000, -50, 1, 7, 0, 200},
      {"default, rich and without bonds", 1000, 600, 1, 7, 0, 480},
      {"default, rich with bonds", 1000, 600, 1, 7, 1, 200},
      {"default, never above the loan", 100, 600, 1, 7, 0, 100},
      {"large cash pays 500 more", 900, 2000, 10, 7, 0, 635},
      {"small loan paid from cash", 4, 3, 10, 7, 0, 3},
      {"loan below a tenth of cash", 40, 500, 10, 7, 0, 40},
      {"fund with half the loan in cash", 100, 60, 10, 71, 0, 50},
      {"fund with 1.3 times the loan", 100, 140, 10, 71, 0, 100},
      {"no loan", 0, 100, 10, 7, 0, 0},
      {"negative loan", -50, 0, 10, 7, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.IndNum(kCo) = c.industry;
    g.JBOS(kCo) = c.bonds;
    const double due = Due(c.loan, c.cash, c.rating);
    EXPECT_NEAR(due, c.due, 1e-6);
    // The floor of 0 makes the bound hold for the negative loan too, whose payment is 0 and not
    // -50.
    EXPECT_LE(due, std::max(c.loan, 0.0));
  }
}

TEST_F(LoanPrinTest, PlayersAndBanksOweNothingAndNameNoLender) {
  for (int32_t n : {1, kBank}) {
    g.Loan(n) = 100;
    g.BA(n) = kBank;
    EXPECT_EQ(LoanPrin(g, n, 5), 0);
  }
  // Both slots had a loan and a lender, so the untouched CurLender shows that LoanPrin left before
  // naming one.
  EXPECT_EQ(g.CurLender, 0);
  Due(100, 0, 5);
  EXPECT_EQ(g.CurLender, kBank);
}

TEST_F(LoanPrinTest, ProjectionUsesTheStoredRating) {
  g.CredRating(kCo) = 1;
  EXPECT_EQ(Due(1000, 100, -1), 100);
}

class CovenantTest : public LoanPrinTest {
 protected:
  CovenantTest() { g.CredRating(kCo) = 3; }
  double Weak(int32_t seed, int32_t rating = 3) {
    g.Seed = seed;
    return Due(1000, 100, rating);
  }
  bool Called() const { return g.Headline.starts_with("SEVN ") && g.Headline.size() > 30; }
};

TEST_F(CovenantTest, WeakBorrowerHasFifteenPercentCalled) {
  EXPECT_EQ(Weak(4), 150);
  EXPECT_TRUE(Called()) << g.Headline;
  EXPECT_TRUE(g.Headline == "SEVN loan partially called -- loan covenants violated." ||
              g.Headline == "SEVN net worth falls below minimum; debt repayment accelerated.")
      << g.Headline;
}

// Seed 4 yields a headline while 3 and 5 do not. The call for 150 is made in every case, so only
// the news depends on the tick.
TEST_F(CovenantTest, HeadlineOnlyOneTickInThreeAndNotInProjections) {
  for (int32_t seed : {3, 5}) {
    g.Headline.clear();
    EXPECT_EQ(Weak(seed), 150);
    EXPECT_EQ(g.Headline, "");
  }
  EXPECT_EQ(Weak(4, -1), 150);
  EXPECT_EQ(g.Headline, "");
}

// Both wordings are listed under other tickers, so the match is on the event and not on the
// company.
TEST_F(CovenantTest, NoSecondHeadlineForAnEventAlreadyListed) {
  g.Headlines(1) = "ABC loan partially called -- loan covenants violated.";
  g.Headlines(2) = "XYZ net worth falls below minimum; debt repayment accelerated.";
  EXPECT_EQ(Weak(7), 150);
  EXPECT_EQ(g.Headline, "");
}

TEST_F(CovenantTest, PendingHeadlineIsPostedFirst) {
  g.Headline = "Older news waiting.";
  Weak(3, -1);
  EXPECT_TRUE(Posted("Older news waiting."));
}

TEST_F(CovenantTest, NoCallForSmallLoansOrStrongRatings) {
  g.Seed = 4;
  EXPECT_NEAR(Due(300, 10, 3), 300 * 0.04, 1e-6);
  // The rating passed is still 3, yet the payment drops from 150 to the ordinary 4 %: the stored
  // rating decides whether the loan is called.
  g.CredRating(kCo) = 5;
  EXPECT_NEAR(Due(1000, 100, 3), 40, 1e-6);
  EXPECT_EQ(g.Headline, "");
}

}  // namespace
}  // namespace tess::testing::loan_principal_test
