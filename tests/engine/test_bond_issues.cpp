#include "engine/finance/bond_issues.h"

#include <string>

#include "market/valuation.h"
#include "tests/trading/desk_fixture.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::testing::bond_issues_test {
namespace {

// ACME (Acme Widgets) owes its bank 200 and trades at 5.00 a share, too
// cheap a stock for a convertible, so its issues are straight.
struct IssueWorld : TradingWorld {
  IssueWorld() {
    g.MaxBondIssue = 150000;
    g.Loan(C) = 200;
    g.Shares(C) = 100;
    g.ProjEarn(C) = 50;
  }
  // Values ACME as IssueBonds will, and sets the figures that price the
  // issue: the rating and the net worth.
  double NetWorth() {
    CorpInfoItems(g, C);
    return g.NetWorth;
  }
  std::string Newest() const { return g.Headlines(60); }
  void Issue(int64_t amount) { IssueBonds(g, C, amount); }
};

class BondIssueTest : public ::testing::Test, public IssueWorld {};

TEST_F(BondIssueTest, ASelfSizedStraightIssueTakesThreeTenthsOfNetWorthAndPaysDownTheLoan) {
  // Net worth of 1,000: three tenths, rounded up to whole hundreds, is 300.
  g.WorkingCapital(C) += 1000 - NetWorth();
  ASSERT_DOUBLE_EQ(NetWorth(), 1000);
  ASSERT_GE(g.CredRating(C), 2);
  const double cash = g.Cash(C), bank_cash = g.Cash(kBank);
  IssueBonds(g, C, 0);
  ExpectNoErrors();
  EXPECT_EQ(g.JBOS(C), 300);
  ASSERT_EQ(text::Left(g.BCOUP(C), 5), "2045@");  // due in Year + 15
  const std::string coupon = text::Right(g.BCOUP(C), 5);
  EXPECT_EQ(coupon, text::Trim(text::Using("0#.00", text::Val(coupon))));
  const double c20 = 20 * text::Val(coupon);
  EXPECT_DOUBLE_EQ(c20, text::RoundHalfEven(c20));  // a multiple of 0.05
  // Paydown: the loan, at most 0.75 x 300, halved for a self-sized issue.
  EXPECT_DOUBLE_EQ(g.Loan(C), 100);
  EXPECT_NEAR(g.Cash(C), cash + 0.995 * 300 - 100, 1e-9);
  EXPECT_NEAR(g.Cash(kBank), bank_cash + 100, 1e-9);
  EXPECT_EQ(Newest(), "ACME issues $300 M. of " + CouponText(g.BCOUP(C)) + "% bonds, due in 2045.");
  EXPECT_EQ(g.PassVal1, 0);
}

TEST_F(BondIssueTest, TheSingleScreenEditionDatesASelfSizedStraightIssueFiveYearsOut) {
  g.SingleScreen = 1;
  IssueBonds(g, C, 0);
  ExpectNoErrors();
  ASSERT_GT(g.JBOS(C), 0);
  EXPECT_EQ(text::Left(g.BCOUP(C), 5), "2035@");
}

TEST_F(BondIssueTest, AStraightIssueIsBookedButNotAnnouncedBesideAnotherBondIssueHeadline) {
  g.Headlines(59) = "XYZ issues $500 M. of 6.25% bonds, due in 2044";
  IssueBonds(g, C, 200);
  EXPECT_EQ(g.JBOS(C), 200);
  EXPECT_EQ(Newest(), "");
  EXPECT_EQ(g.Headline, "");
}

TEST_F(BondIssueTest, AShortOneWordNameIsSpelledOutInMixedCaseBesideTheSymbol) {
  const struct {
    const char* name;
    const char* subject;
  } cases[] = {
      {"ACMEWIDGET", "Acmewidget (ACME)"},  // ten characters, no blank
      {"ACME", "ACME (ACME)"},              // short: left as it is
      {"ACMEWIDGETS", "ACME"},              // eleven characters
      {"Acme Widgets", "ACME"},             // a blank
  };
  for (const auto& c : cases) {
    IssueWorld w;
    w.g.CorpName(C) = c.name;
    IssueBonds(w.g, C, 200);
    ASSERT_EQ(w.g.JBOS(C), 200) << c.name;
    EXPECT_EQ(text::Left(w.Newest(), static_cast<long>(std::string(c.subject).size()) + 8),
              std::string(c.subject) + " issues ")
        << c.name;
  }
}

TEST_F(BondIssueTest, RefusalsLeaveLoanCashAndDescriptorAsTheyWere) {
  const struct {
    const char* what;
    void (*setup)(IssueWorld&);
  } cases[] = {
      {"bonds outstanding", [](IssueWorld& w) { w.g.JBOS(C) = 1; }},
      {"rated below 2", [](IssueWorld& w) {
         w.g.WorkingCapital(C) = -5000;
         w.g.BusinessAssets(C) = 0;
       }},
      {"below 50 x ExchRate", [](IssueWorld& w) { w.g.ExchRate = 5; }},
      {"coupon above 15", [](IssueWorld& w) { w.g.PrimeRate = w.g.PrimeTarget = 30; }},
      {"coupon below 0", [](IssueWorld& w) { w.g.PrimeRate = w.g.PrimeTarget = -20; }},
  };
  for (const auto& c : cases) {
    IssueWorld w;
    c.setup(w);
    const int32_t jbos = w.g.JBOS(C);
    const double loan = w.g.Loan(C), cash = w.g.Cash(C), bank = w.g.Cash(kBank);
    IssueBonds(w.g, C, 200);
    w.ExpectNoErrors();
    EXPECT_EQ(w.g.JBOS(C), jbos) << c.what;
    EXPECT_EQ(w.g.BCOUP(C), "") << c.what;
    EXPECT_EQ(w.g.Loan(C), loan) << c.what;
    EXPECT_EQ(w.g.Cash(C), cash) << c.what;
    EXPECT_EQ(w.g.Cash(kBank), bank) << c.what;
    EXPECT_EQ(w.Newest(), "") << c.what;
  }
}

// ACME at 50.00 a share, long after the game's first years: a self-sized
// issue is convertible and due in five years.
struct ConvertibleWorld : IssueWorld {
  ConvertibleWorld() {
    g.StartYear = 2020;
    g.Shares(C) = 10;
  }
};

TEST_F(BondIssueTest, AConvertibleDescriptorCarriesTheConversionValueAtAPremiumOfAtMostOneFifth) {
  ConvertibleWorld w;
  w.g.Loan(C) = 0;
  w.NetWorth();
  ASSERT_EQ(w.g.CredRating(C), 10);  // 1 + 0.01 x (10 + 11) is capped
  w.Issue(0);
  w.ExpectNoErrors();
  ASSERT_GT(w.g.JBOS(C), 0);
  EXPECT_EQ(text::Left(w.g.BCOUP(C), 15), "2035cv|600.00|@");  // 500 x 1.2
  EXPECT_EQ(text::ParseCount(w.g.BCOUP(C), "|"), 3);
}

TEST_F(BondIssueTest, AConvertibleCutBelowOneHundredByTheShareLimitIsRefused) {
  ConvertibleWorld w;
  // 0.1 million shares may grow to a million: 60 of face at a conversion
  // value of 6.
  w.g.Shares(C) = 0.1;
  w.g.MktValue(C) = 5;
  const double cash = w.g.Cash(C);
  w.Issue(0);
  w.ExpectNoErrors();
  EXPECT_EQ(w.g.JBOS(C), 0);
  EXPECT_EQ(w.g.BCOUP(C), "");
  EXPECT_EQ(w.g.Cash(C), cash);
  EXPECT_EQ(w.g.Loan(C), 200);
}

TEST_F(BondIssueTest, TheTicksCompanyIssuesNowAndThenInWholeHundreds) {
  g.COCNT = C;
  int tries = 0;
  while (g.JBOS(C) == 0 && ++tries < 200) RandBondIssue(g);
  ExpectNoErrors();
  ASSERT_GT(g.JBOS(C), 0);
  EXPECT_EQ(g.JBOS(C) % 100, 0);
  // Once it has bonds, or for a company that is gone, nothing more.
  const std::string bcoup = g.BCOUP(C);
  for (int i = 0; i < 50; ++i) RandBondIssue(g);
  EXPECT_EQ(g.BCOUP(C), bcoup);
  g.COCNT = 402;
  for (int i = 0; i < 50; ++i) RandBondIssue(g);
  EXPECT_EQ(g.JBOS(402), 0);
}

}  // namespace
}  // namespace tess::testing::bond_issues_test
