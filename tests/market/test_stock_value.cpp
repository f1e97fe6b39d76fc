#include "engine/tick/corp_summary.h"
#include "market/stock_value.h"

#include <string>

#include "tests/market/fixture.h"

namespace tess::testing::stock_value_test {
namespace {

// Cells are laid out as a valuation would leave them; every case below is
// worked through by hand, step by step, and draws no random number unless
// it says so.
class StockValueTest : public MarketTest {
 protected:
  StockValueTest() {
    g.Year = 2031;
    g.StartYear = 2030;
    g.Quarter = 2;
    g.COCNT = 1600;  // every entity has had its turn
    g.NumPlayers = 2;
    g.PrimeTarget = 5;  // the rate factor is 1
    g.MarketLevel = 1;
    g.CorpTaxRate = 30;
    g.ExchRate = 1;
    g.UnitLetter = "M";
  }
  void Valued(int N, int type, double assets, double debt, double worth, const char* rating, int code) {
    Activate(N, type);
    g.TotalAssets = assets;
    g.TotalDebt = debt;
    g.NetWorth = worth;
    g.RatingText = rating;
    g.CredRating(N) = code;
    g.Shares(N) = 100;
  }
};

// Multiple 8, -1 for no PL2, -1 for earnings not above PL1, +2 for "A";
// no earnings: the book floor 0.8 x 850 holds, 6.8 in market units, raised
// to 0.0087 x 850, cut by 10 % for a quarter above the projection, and so
// caught by the last floor: 0.0107 x 850 for a company without profits.
TEST_F(StockValueTest, CompanyWithoutProfitsEndsOnTheLastFloor) {
  const int N = 500;
  Valued(N, 70, 1000, 200, 800, "A", 8);
  g.ContingencyReserve(N) = 50;
  g.Cash(N) = 100;
  g.ProjEarn(N) = -1;
  SetSummary(g, N, "5");  // the carried figure of the latest quarter
  g.PriceMode = 1;
  const StockTarget t = StockTargetValue(g, N);
  EXPECT_NEAR(t.value, 0.0107 * 850, 1e-12);
  EXPECT_FALSE(t.distressed);
  EXPECT_EQ(g.PriceMode, 2);  // the move goes on damped
}

// An operating company holding 55 % of its industry's capacity scores 13
// (+2 to the multiple), one holding 61 % only 12 (+1): past 8 the share
// term counts 5. Multiple 8 - 1 (no PL2) + 1 (earnings) - 2 (no growing
// shortfall) + Z + 2 (A) on earnings of 50, x 0.83 for a multiple above 8,
// in market units, x (100 + Z) %.
TEST_F(StockValueTest, DominantShareScoresBelowALargeOne) {
  const int N = 500, rival = 501, industry = 5;
  struct Case {
    double rival_capital, value;
  };
  const Case cases[] = {{300 / 0.55 - 300, 50 * 10 * 0.83 * 0.01 * 1.13},
                        {300 / 0.61 - 300, 50 * 9 * 0.83 * 0.01 * 1.12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rival_capital);
    Valued(N, industry, 1000, 500, 10, "A", 8);
    g.WorkingCapital(N) = 300;
    g.EarnYTD(N) = 50;
    g.MgmtQuality(N) = 12;
    Activate(rival, industry);
    g.WorkingCapital(rival) = c.rival_capital;
    // Demand about 10 % above capacity, now and half a year ahead.
    g.IndDemand(industry) = static_cast<int64_t>((300 + c.rival_capital) / 0.9 + 0.5);
    g.PriceMode = 1;
    const StockTarget t = StockTargetValue(g, N);
    EXPECT_NEAR(t.value, c.value, 1e-9);
    EXPECT_EQ(g.PassVal1, 0);
    EXPECT_EQ(g.PassVal2, 0);
    EXPECT_EQ(g.PassVal3, 0);
  }
}

// A bank with four equal years, spending 60, good management, AA and a
// better latest quarter has a multiple of 35; on tiny capital (b = 5) the
// second and third restraint rows replace the value because the multiple
// P, not the value, is above 2.7 b and 2.4 b.
TEST_F(StockValueTest, BankRestraintRowsCompareTheMultiple) {
  const int N = 40;
  struct Case {
    double profit, value;
  };
  const Case cases[] = {
      {0.37, 0.01 * (0.1 * 9 * 5 + 1.8)},  // 2.4 b < V = 12.95 <= 2.8 b: the second restraint
      {0.3, 0.01 * (5 + 0.9 + 1.65)},      // 1.9 b < V = 10.5 <= 2.4 b: the third restraint
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profit);
    Valued(N, 1, 100, 0, 2, "AA", 9);
    g.BadDebtReserve(N) = 3;
    g.Quarter = 4;
    g.UnitLetter = "B";
    g.PL1(N) = g.PL2(N) = g.PL3(N) = g.PL4(N) = c.profit;
    g.MgmtQuality(N) = 11;
    std::string summary = "0|0|1";
    for (int f = 4; f <= 30; ++f) summary += f == 29 ? "|60" : "|0";
    SetSummary(g, N, summary);
    g.PriceMode = 1;
    EXPECT_NEAR(StockTargetValue(g, N).value, c.value, 1e-12);
  }
}

// Below mode 4 a fund is handed back for pricing from its net worth; in
// mode 4 the whole model values it: the book floor 0.8 x 1000, raised to
// 0.0087 x 1000 in market units, and no distress test.
TEST_F(StockValueTest, FundIsValuedByTheModelOnlyInMode4) {
  const int N = 1590;
  for (int mode : {1, 2, 3}) {
    Valued(N, 71, 1000, 0, 1000, "BBB", 7);
    g.PriceMode = mode;
    EXPECT_EQ(StockTargetValue(g, N).value, 0) << mode;
    EXPECT_EQ(g.PriceMode, 3) << mode;
  }
  Valued(N, 71, 1000, 0, 1000, "BBB", 7);
  g.TotalAssets = -5;  // would be distress for a company
  g.Cash(N) = 1000;
  g.PriceMode = 4;
  const StockTarget t = StockTargetValue(g, N);
  EXPECT_NEAR(t.value, 8.7, 1e-12);
  EXPECT_FALSE(t.distressed);
  EXPECT_EQ(g.PriceMode, 4);
}

TEST_F(StockValueTest, DistressedCompanyIsWorthFiveCentsAShare) {
  const int N = 700;
  struct Case {
    double assets, debt;
    bool distressed;
  };
  for (const Case& c : {Case{0, 0, true}, {64, 100, true}, {66, 100, false}}) {
    SCOPED_TRACE(c.assets);
    Valued(N, 70, c.assets, c.debt, c.assets - c.debt, "D", 1);
    g.UnitLetter = "";
    g.PriceMode = 2;
    const StockTarget t = StockTargetValue(g, N);
    EXPECT_EQ(t.distressed, c.distressed);
    if (c.distressed) {
      EXPECT_EQ(t.value, 5);
    }
  }
}

TEST_F(StockValueTest, FirstQuarterSetsEarlyAndDampsLate) {
  const int N = 500;
  g.Quarter = 1;
  g.Year = g.StartYear;
  for (auto [cocnt, mode] : {std::pair{350, 3}, {351, 2}}) {
    Valued(N, 70, 1000, 0, 1000, "AAA", 10);
    g.PL1(N) = g.PL2(N) = 10;  // profitable: the last floor does not damp
    g.EarnYTD(N) = 20;
    g.COCNT = cocnt;
    g.PriceMode = 1;
    StockTargetValue(g, N);
    EXPECT_EQ(g.PriceMode, mode) << cocnt;
  }
}

// The book floor of 800 moved by the sentiment, clamped to -40..50, except
// in mode 4; 8.7 is the floor of 0.0087 x net worth in market units.
TEST_F(StockValueTest, SentimentIsClampedAndLeftOutOfEvaluations) {
  const int N = 500;
  struct Case {
    int premium, mode, clamped;
    double value;
  };
  const Case cases[] = {{90, 2, 50, 12}, {30, 1, 30, 10.4}, {-90, 2, -40, 8.7}, {90, 4, 90, 8.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.premium * 10 + c.mode);
    Valued(N, 70, 1000, 0, 1000, "AAA", 10);
    g.PricePremium(N) = c.premium;
    g.PriceMode = c.mode;
    EXPECT_NEAR(StockTargetValue(g, N).value, c.value, 1e-9);
    EXPECT_EQ(g.PricePremium(N), c.clamped);
  }
}

// Multiple 8 + 6 (four equal years) + 1 (earnings of 120 above PL1) + 3
// (AAA) + 5 (four profitable years) = 23 on 120, cut by a quarter for a
// value above twice the book: 20.7 in market units.
TEST_F(StockValueTest, UnsetMarketLevelCountsOne) {
  const int N = 500;
  double values[2];
  for (float level : {1.0f, 0.0f}) {
    Valued(N, 70, 1000, 0, 1000, "AAA", 10);
    g.PL1(N) = g.PL2(N) = g.PL3(N) = g.PL4(N) = 40;
    g.EarnYTD(N) = 100;
    g.MarketLevel = level;
    g.PriceMode = 2;
    values[level == 0 ? 1 : 0] = StockTargetValue(g, N).value;
    EXPECT_EQ(g.MarketLevel, 1);
  }
  EXPECT_NEAR(values[0], 20.7, 1e-12);
  EXPECT_EQ(values[1], values[0]);
}

}  // namespace
}  // namespace tess::testing::stock_value_test
