#include "market/credit.h"

#include <string>

#include "tests/market/fixture.h"

namespace tess::testing::credit_test {
namespace {

constexpr int kCorp = 300;

class CreditTest : public MarketTest {
 protected:
  CreditTest() {
    Activate(kCorp, 5);
    Activate(kBank, 1);
    for (int n : {kCorp, kBank}) g.PL1(n) = g.PL2(n) = g.PL3(n) = g.PL4(n) = 1;
    g.PrimeRate = 6;
    g.LIBOR = 3;
  }
  // A debtor with the debt ratio q against a net worth of 100.
  void Ratio(double q) {
    g.NetWorth = 100;
    g.TotalDebt = 100 * q;
    g.TotalAssets = g.NetWorth + g.TotalDebt;
  }
  // A bank with the capital ratio q: deposits of 1000, no reserve.
  void Capital(double q) {
    g.DemandDeposits(kBank) = 600;
    g.CDs(kBank) = 400;
    g.TotalDebt = 0;
    g.NetWorth = 10 * q;
    g.TotalAssets = 1000 + g.NetWorth;
  }
};

TEST_F(CreditTest, CompanyRatingsAndQuarterPointRates) {
  g.Difficulty = 2;
  g.GDPRate = 0;  // economy term 2
  struct Case {
    double q;
    const char* text;
    int code;
    float rate;
  };
  const Case cases[] = {
      {0, "AAA", 10, 6},     {0.06, "AA", 9, 6.5},   {0.3, "A", 8, 7},
      {0.6, "BBB", 7, 8.25}, {1.2, "BB", 6, 9.5},    {1.6, "B", 5, 10.75},
      {2.5, "CCC", 4, 12},   {4, "CC", 3, 13},       {6, "C", 2, 14.5},
      // A ratio on a threshold keeps the better rating.
      {0.2, "AA", 9, 6.5},   {0.5, "A", 8, 7},       {1, "BBB", 7, 8.25},
      {1.5, "BB", 6, 9.5},   {2, "B", 5, 10.75},     {3, "CCC", 4, 12},
      {5, "CC", 3, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q);
    Ratio(c.q);
    GetCredRating(g, kCorp);
    EXPECT_EQ(g.RatingText, c.text);
    EXPECT_EQ(g.CredRating(kCorp), c.code);
    EXPECT_EQ(g.LoanRate, c.rate);
  }
}

TEST_F(CreditTest, TopRatingNeedsFourProfitableYears) {
  struct Case {
    const char* what;
    int entity;
    double pl3, earn_ytd;
    int industry;
    const char* text;
  };
  const Case cases[] = {
      {"profitable", kCorp, 1, 0, 5, "AAA"},
      {"a loss three years ago", kCorp, -1, 0, 5, "AA"},
      {"a loss this year", kCorp, 1, -0.5, 5, "AA"},
      {"a fund is exempt", kCorp, -1, -1, 71, "AAA"},
      {"a player is exempt", 4, -1, -1, 0, "AAA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.PL3(c.entity) = c.pl3;
    g.EarnYTD(c.entity) = c.earn_ytd;
    g.IndNum(c.entity) = c.industry;
    Ratio(0.05);  // exactly the first threshold: still the top rating
    GetCredRating(g, c.entity);
    EXPECT_EQ(g.RatingText, c.text);
  }
}

TEST_F(CreditTest, NegativeNetWorthIsDefault) {
  g.NetWorth = -10;
  g.TotalDebt = 100;
  g.TotalAssets = 90;
  GetCredRating(g, kCorp);
  EXPECT_EQ(g.RatingText, "D");
  EXPECT_EQ(g.CredRating(kCorp), 1);
  EXPECT_EQ(g.LoanRate, 11);

  g.TotalAssets = 74;  // below three quarters of the debt: insolvent
  GetCredRating(g, kCorp);
  EXPECT_EQ(g.RatingText, "D");
  EXPECT_EQ(g.CredRating(kCorp), 0);

  g.NetWorth = 0;  // no ratio to measure, and nothing left for the lenders
  g.TotalAssets = 100;
  GetCredRating(g, kCorp);
  EXPECT_EQ(g.RatingText, "D");
  EXPECT_EQ(g.CredRating(kCorp), 1);
}

TEST_F(CreditTest, BankRatingsByCapitalRatio) {
  // A bank's rate is LIBOR plus the spread, unrounded; with a difficulty of
  // 2 and the economy term at 1 (growth of 1 %) the spreads below "A" read
  // fixed part + weight of the economy + 2 x weight of the difficulty.
  g.Difficulty = 2;
  g.GDPRate = 1;
  struct Case {
    double q;
    const char* text;
    float rate;
  };
  const Case cases[] = {{1, "CC", 9},    {2, "CCC", 8.1f}, {3.5, "B", 7.1f}, {5, "BB", 6.1f},
                        {7, "BBB", 5},   {9, "A", 4},      {12, "AA", 3.5f}, {16, "AAA", 3},
                        {15, "AA", 3.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q);
    Capital(c.q);
    GetCredRating(g, kBank);
    EXPECT_EQ(g.RatingText, c.text);
    EXPECT_FLOAT_EQ(g.LoanRate, c.rate);
  }
}

TEST_F(CreditTest, BankWithoutDepositsOrDebtCountsItsBaseAsOne) {
  g.DemandDeposits(kBank) = g.CDs(kBank) = 0;
  g.TotalDebt = 0;
  g.NetWorth = 0.05;  // a capital ratio of 5 against a base of 1
  g.TotalAssets = 1;
  GetCredRating(g, kBank);
  EXPECT_EQ(g.RatingText, "BB");
  g.TotalAssets = 0.85;  // short of nine tenths of that base
  GetCredRating(g, kBank);
  EXPECT_EQ(g.CredRating(kBank), 0);
}

TEST_F(CreditTest, BankWithALossAndInterbankRate) {
  Capital(20);
  g.PL2(kBank) = -5;
  g.LIBOR = 3.1f;
  GetCredRating(g, kBank);
  EXPECT_EQ(g.RatingText, "AA");
  EXPECT_FLOAT_EQ(g.InterbankRate, 3.1f + 0.3f);
  EXPECT_FLOAT_EQ(g.LoanRate, 3.6f);  // LIBOR-based and not rounded to a quarter

  g.PL2(kBank) = 5;
  GetCredRating(g, kBank);
  EXPECT_EQ(g.RatingText, "AAA");
  EXPECT_FLOAT_EQ(g.InterbankRate, 3.1f);
}

TEST_F(CreditTest, BankDefaultRules) {
  struct Case {
    double net_worth, reserve, assets;
    const char* text;
    int code;
  };
  const Case cases[] = {
      {0, 0, 2000, "CC", 3},     // no capital, but none missing either
      {-1, 2, 2000, "C", 2},     // capital still positive with the reserve
      {-3, 2, 2000, "D", 1},     // capital negative
      {50, 0, 890, "D", 0},      // assets short of nine tenths of the deposits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Capital(0);
    g.NetWorth = c.net_worth;
    g.BadDebtReserve(kBank) = c.reserve;
    g.TotalAssets = c.assets;
    GetCredRating(g, kBank);
    EXPECT_EQ(g.RatingText, c.text);
    EXPECT_EQ(g.CredRating(kBank), c.code);
  }
}

TEST_F(CreditTest, EconomyTermIsHeldBetweenMinusOneAndTwo) {
  // A bank rated "C" pays LIBOR + 4 + 1.2 g + Difficulty, unrounded.
  g.Difficulty = 2;
  struct Case {
    float gdp, rate;
  };
  for (const Case& c : {Case{5, 7.8f}, Case{3.5f, 7.8f}, Case{1, 10.2f}, Case{-3, 11.4f}}) {
    SCOPED_TRACE(c.gdp);
    g.GDPRate = c.gdp;
    Capital(0);
    g.NetWorth = -1;
    g.BadDebtReserve(kBank) = 2;
    g.TotalAssets = 5000;
    GetCredRating(g, kBank);
    ASSERT_EQ(g.RatingText, "C");
    EXPECT_FLOAT_EQ(g.LoanRate, c.rate);
  }
}

TEST_F(CreditTest, QuarterPointRoundingGoesToTheEvenQuarter) {
  Ratio(0);
  for (auto [prime, posted] : {std::pair{7.13f, 7.25f}, {7.125f, 7.0f}, {7.375f, 7.5f}}) {
    g.PrimeRate = prime;
    GetCredRating(g, 2);  // a player without debt
    EXPECT_EQ(g.RatingText, "AAA");
    EXPECT_EQ(g.LoanRate, posted) << prime;
  }
}

TEST_F(CreditTest, SingleScreenEditionRatesAgainstAdjustedNetWorth) {
  Ratio(1);  // BB against NetWorth
  g.AdjNetWorth = 1000;  // 0.1 against the adjusted figure: AA
  g.SingleScreen = 1;
  GetCredRating(g, kCorp);
  EXPECT_EQ(g.RatingText, "AA");
}

TEST_F(CreditTest, InactiveCorporationIsLeftAloneAndErrorsAreReported) {
  g.ST(kCorp) = 2;
  g.RatingText = "XX";
  g.CredRating(kCorp) = 4;
  GetCredRating(g, kCorp);
  EXPECT_EQ(g.RatingText, "XX");
  EXPECT_EQ(g.CredRating(kCorp), 4);

  g.NetWorth = 5;
  GetCredRating(g, 1700);
  errors.Expect("GetCredRating", kErrOutOfRange);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "GetCredRating");
  EXPECT_EQ(errors[0].diagnostic, " Industry= 0 BK##= 5");
  EXPECT_EQ(errors[0].entity, 1700);
}

}  // namespace
}  // namespace tess::testing::credit_test
