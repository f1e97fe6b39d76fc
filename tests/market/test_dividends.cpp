#include "engine/tick/corp_summary.h"
#include "market/dividends.h"

#include <cmath>
#include <string>

#include "tests/market/fixture.h"

namespace tess::testing::dividends_test {
namespace {

constexpr int kCompany = 300;

class DividendTest : public MarketTest {
 protected:
  DividendTest() {
    g.ExchRate = 1;
    g.COCNT = 500;
    // A steady company: price 100, yield 1 %, rated BBB, earning a fifth of
    // last year's profit this quarter, without spare cash.
    Company(kCompany, 5);
  }
  void Company(int n, int industry) {
    Activate(n, industry);
    g.Sym(n) = "ABC";
    g.Shares(n) = 10;
    g.MktValue(n) = 1000;
    g.DV(n) = 1;
    g.PL1(n) = 100;
    g.PL2(n) = 90;
    g.CredRating(n) = 7;
    g.WorkingCapital(n) = 100;
    g.Cash(n) = 0;
    g.IDGRO(industry) = 5;
  }
  int32_t Decide(int n, double E, double NW = 500) { return DivPolicy(g, n, E, NW); }
  int HeadlineCount() const {
    int count = 0;
    for (int i = 1; i <= 60; ++i) count += g.Headlines(i).empty() ? 0 : 1;
    return count;
  }
  const std::string& Newest() const { return g.Headlines(60); }
};

TEST_F(DividendTest, YieldOfCompaniesAndFunds) {
  Activate(kFund, 71);
  g.MktValue(kFund) = 400;
  g.DV(kFund) = 3;
  const struct {
    const char* what;
    int n;
    double dv, shares, value;
    std::string summary;  // the fund's quarterly record
    double yield, dv_after;
  } cases[] = {
      {"company", kCompany, 1, 10, 400, "", 2.5, 1},
      {"yield of 100 % or more", kCompany, 40, 10, 400, "", 0, 0},
      {"negative dividend", kCompany, -1, 10, 400, "", 0, 0},
      {"no market value", kCompany, 1, 10, 0, "", 0, 1},
      {"fund", kFund, 3, 10, 400, "1|2|3|4|5|6|7|8|9|10|11|25", 0.25, 3},
      {"fund paying out more than its value", kFund, 3, 10, 400,
       "1|2|3|4|5|6|7|8|9|10|11|20000", 0, 3},
      {"fund without a distribution", kFund, 3, 10, 400, "1|2", 0, 3},
  };
  for (const auto& c : cases) {
    g.DV(c.n) = c.dv;
    g.Shares(c.n) = c.shares;
    g.MktValue(c.n) = c.value;
    SetSummary(g, c.n, c.summary);
    EXPECT_DOUBLE_EQ(DivYield(g, c.n), c.yield) << c.what;
    EXPECT_DOUBLE_EQ(g.DV(c.n), c.dv_after) << c.what;
  }
  g.ST(kCompany) = 2;
  EXPECT_EQ(DivYield(g, kCompany), 0);
  g.ST(5) = 1;
  g.DV(5) = 1;
  g.Shares(5) = 10;
  g.MktValue(5) = 400;
  EXPECT_EQ(DivYield(g, 5), 0);  // players have no dividend
}

TEST_F(DividendTest, NothingToDecideWithoutSharesOrProfitOrForAFund) {
  g.Selected = kCompany;
  const struct {
    const char* what;
    double shares, pl1;
  } cases[] = {{"no profit last year", 10, 0}, {"no shares", 0, 100}};
  for (const auto& c : cases) {
    g.Shares(kCompany) = c.shares;
    g.PL1(kCompany) = c.pl1;
    g.DV(kCompany) = 1;
    EXPECT_EQ(Decide(kCompany, -50, -10), 0) << c.what;
    EXPECT_EQ(g.DV(kCompany), 1) << c.what;
  }
  Activate(kFund, 71);
  g.DV(kFund) = 1;
  EXPECT_EQ(Decide(kFund, -50, -10), 0);
  EXPECT_EQ(g.DV(kFund), 1);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(HeadlineCount(), 0);
}

TEST_F(DividendTest, APayoutTooLargeToCountIsDecidedWithoutAnError) {
  g.PL1(kCompany) = 0.01;  // a payout of millions of percent
  EXPECT_NE(Decide(kCompany, 20), 0);  // the dividend moved by more than 5 %
  EXPECT_TRUE(errors.empty());
  EXPECT_NE(g.DV(kCompany), 1);
}

TEST_F(DividendTest, AChangeWithinFivePercentIsNoNews) {
  g.Selected = kCompany;
  g.DV(kCompany) = 1.01;  // kept, then rounded to a multiple of 0.04
  EXPECT_EQ(Decide(kCompany, 20), 0);
  EXPECT_DOUBLE_EQ(g.DV(kCompany), 1.0);
  EXPECT_EQ(HeadlineCount(), 0);
}

TEST_F(DividendTest, FirstDividendIsInitiated) {
  const struct {
    const char* what;
    int rating;
    double cash;
    int cocnt;
    std::string headline;
  } cases[] = {
      {"strong earnings", 8, 0, 500, "ABC initiates a dividend."},
      {"rich company", 9, 200000, 500, "ABC initiates a dividend."},
      {"at its own turn", 8, 0, kCompany, "ABC initiates a dividend and reports quarterly earnings."},
  };
  for (const auto& c : cases) {
    g.Headlines.Clear();
    g.Selected = kCompany;
    g.DV(kCompany) = 0;
    g.CredRating(kCompany) = c.rating;
    g.Cash(kCompany) = c.cash;
    g.COCNT = c.cocnt;
    EXPECT_EQ(Decide(kCompany, 40), 1) << c.what;
    EXPECT_GT(g.DV(kCompany), 0) << c.what;
    EXPECT_EQ(Newest(), c.headline) << c.what;
  }
}

TEST_F(DividendTest, NoNetWorthEndsTheDividend) {
  const struct {
    const char* what;
    double nw;
    int rating;
    double cash, loan, earnings;
    bool selected;
    std::string headline;  // "" none
  } cases[] = {
      {"negative net worth", -5, 7, 0, 0, 10, true, "ABC has eliminated its dividend."},
      {"none at all, rated low", 0, 5, 0, 0, 10, true, "ABC has eliminated its dividend."},
      {"short of cash while earning", -5, 7, 0, 50, 60, true,
       "ABC has eliminated its dividend, citing liquidity concerns."},
      {"not selected", -5, 7, 0, 0, 10, false, ""},
  };
  for (const auto& c : cases) {
    g.Headlines.Clear();
    g.Selected = c.selected ? kCompany : 0;
    g.DV(kCompany) = 1;
    g.CredRating(kCompany) = c.rating;
    g.Cash(kCompany) = c.cash;
    g.Loan(kCompany) = c.loan;
    EXPECT_EQ(Decide(kCompany, c.earnings, c.nw), -1) << c.what;
    EXPECT_EQ(g.DV(kCompany), 0) << c.what;
    EXPECT_EQ(Newest(), c.headline) << c.what;
  }
}

TEST_F(DividendTest, ThePreviousSelectionHearsOfTheCutToo) {
  g.Selected = 400;
  g.LastCorp = kCompany;
  g.DV(kCompany) = 1;
  g.CredRating(kCompany) = 4;
  g.TaxLossCarry(kCompany) = -5;
  // Losing money while rated B: the weak-earnings review cuts to 20..32 %,
  // and the distress step may halve it again.
  EXPECT_EQ(Decide(kCompany, -10), -1);
  EXPECT_LE(g.DV(kCompany), 0.32);
  EXPECT_EQ(Newest(), "ABC slashes its dividend.");
}

// Decisions at the edges of the dividend policy: the weak-earnings review reaches
// down to a BBB rating, and a loss year counts as a payout of 200 %.
TEST_F(DividendTest, EdgesOfTheDecision) {
  const struct {
    const char* what;
    int n, industry, rating;
    double dv, pl1, earnings, cash;
    int16_t growth;
    int32_t result;
  } cases[] = {
      // Yield 4 % against a rating of 7: the review cuts a fast grower
      // paying out more than 20 %.
      {"weak earnings at BBB", kCompany, 5, 7, 4, 100, 20, 0, 15, -1},
      {"the same rated A: no review", kCompany, 5, 8, 4, 100, 20, 0, 15, 0},
      // A yield below the rating less 3 earns a raise on earnings above a
      // quarter of last year's.
      {"yield 1.6 % at a B rating", kCompany, 5, 5, 1.6, 100, 30, 0, 0, 1},
      {"earnings of just a quarter", kCompany, 5, 5, 1.6, 100, 25, 0, 0, 0},
      // Cash above 0.7 of the working capital (100) earns a raise.
      {"cash of 71", kCompany, 5, 7, 1, 100, 20, 71, 0, 1},
      {"cash of 69", kCompany, 5, 7, 1, 100, 20, 69, 0, 0},
      // A rich bank raises while its payout is below 130 %.
      {"rich bank paying out 100 %", kBank, 1, 9, 1, 1000, 10, 150000, 0, 1},
      {"rich bank after a loss year", kBank, 1, 9, 1, -100, 10, 150000, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Company(c.n, c.industry);
    g.CredRating(c.n) = c.rating;
    g.DV(c.n) = c.dv;
    g.PL1(c.n) = c.pl1;
    g.Cash(c.n) = c.cash;
    g.GR(c.n) = c.growth;
    EXPECT_EQ(Decide(c.n, c.earnings), c.result);
    if (c.result == 0) {
      EXPECT_EQ(g.DV(c.n), c.dv);
    }
  }
}

TEST_F(DividendTest, RichBankRaisesDespiteItsLoan) {
  Activate(kBank, 1);
  g.Sym(kBank) = "BNK";
  g.Shares(kBank) = 10;
  g.MktValue(kBank) = 1000;
  g.CredRating(kBank) = 9;
  g.PL1(kBank) = 1000;  // a payout of 1 %
  g.Cash(kBank) = 150000;
  g.Loan(kBank) = 100;  // would hold the dividend without the rich-bank rule
  for (int i = 0; i < 20; ++i) {
    g.DV(kBank) = 1;
    ASSERT_EQ(Decide(kBank, 50), 1) << i;
    // f = 1.1 x (1.1 .. 1.3), rounded to a multiple of 0.04.
    EXPECT_GE(g.DV(kBank), 1.20) << i;
    EXPECT_LE(g.DV(kBank), 1.44) << i;
  }
  EXPECT_EQ(HeadlineCount(), 0);  // not selected
}

TEST_F(DividendTest, DividendsEndAsMultiplesOfFourCents) {
  const int types[] = {1, 2, 5, 69, 70};
  const int entities[] = {kBank, kInsurer, kCompany, 600, 1400};
  for (int i = 0; i < 5; ++i) {
    Company(entities[i], types[i]);
    g.PolicyReserves(entities[i]) = 50;
  }
  for (int round = 0; round < 400; ++round) {
    const int i = round % 5;
    const int n = entities[i];
    g.DV(n) = 3 * g.rng.Rnd();
    g.CredRating(n) = static_cast<int32_t>(g.rng.Range(1, 10));
    g.Cash(n) = 200000 * g.rng.Rnd() - 20000;
    g.PL1(n) = (g.rng.Rnd() < 0.3 ? -1 : 1) * (20 + 180 * g.rng.Rnd());
    g.TaxLossCarry(n) = -300 * g.rng.Rnd();
    g.GR(n) = static_cast<int16_t>(g.rng.Range(-5, 40));
    const double before = g.DV(n);
    const int32_t r = Decide(n, 200 * g.rng.Rnd() - 50, 2000 * g.rng.Rnd() - 200);
    const double dv = g.DV(n);
    EXPECT_GE(dv, 0) << round;
    EXPECT_NEAR(dv * 25, std::round(dv * 25), 1e-9) << round << " " << dv;
    const int expected = dv > 1.05 * before ? 1 : dv < 0.95 * before ? -1 : 0;
    EXPECT_EQ(r, expected) << round << " " << before << " -> " << dv;
  }
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(HeadlineCount(), 0);
}

}  // namespace
}  // namespace tess::testing::dividends_test
