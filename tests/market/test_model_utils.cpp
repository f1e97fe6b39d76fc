#include "market/model_utils.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

#include "tests/market/fixture.h"
#include "tests/market/quiet_economy.h"

namespace tess::testing::model_utils_test {
namespace {

class ModelUtilsTest : public MarketTest {
 protected:
  // The index level as the main screen computes it.
  double IndexLevel() {
    double s = 0;
    for (int i = 11; i <= kMaxEntity; ++i)
      if (g.ST(i) == 1 && g.IndNum(i) != 71) s += g.MktValue(i);
    return s / g.IndexRatio;
  }
  long Calls(const std::string& call) {
    return calls.Count(call);
  }
};

// ---- Index divisor ----

TEST_F(ModelUtilsTest, IndexDivisorKeepsTheLevelWhenValueJoins) {
  Activate(200);
  g.MktValue(200) = 300;
  Activate(201);
  g.MktValue(201) = 700;
  Activate(1590, 71);
  g.MktValue(1590) = 5000;  // funds never count in the sum
  g.IndexRatio = 10;
  const double before = IndexLevel();
  g.MktValue(400) = 250;  // not yet a member
  AdjIndexDivisor(g, 400, 100);
  Activate(400);
  EXPECT_DOUBLE_EQ(g.IndexRatio, 12.5);
  EXPECT_DOUBLE_EQ(IndexLevel(), before);
}

TEST_F(ModelUtilsTest, IndexDivisorByCase) {
  struct Case {
    const char* what;
    int N;
    int pct;
    double passval3;
    double ratio_before;
    double ratio_after;
    double passval3_after;
  };
  const Case cases[] = {
      {"pct 0 and nothing in PassVal3", 400, 0, 0, 10, 10, 0},
      {"pct 0 takes money from PassVal3", 400, 0, 5000, 10, 10.5, 0},
      {"a price rise of 10 %", 400, 10, 0, 10, 10.25, 0},
      {"a fall of 100 %", 400, -100, 0, 10, 7.5, 0},
      {"the first fund", 1579, 100, 0, 10, 10, 0},
      {"the last fund", 1600, 100, 0, 10, 10, 0},
      {"index not set up", 400, 100, 0, 0, 0, 0},
      {"a negative divisor", 400, 0, 5000, -1, -1, 5000},
  };
  Activate(200);
  g.MktValue(200) = 1000;
  for (int f : {1579, 1600}) {
    Activate(f, 71);
    g.MktValue(f) = 400;
  }
  Activate(400);
  g.MktValue(400) = 250;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.IndexRatio = c.ratio_before;
    g.PassVal3 = c.passval3;
    AdjIndexDivisor(g, c.N, c.pct);
    EXPECT_DOUBLE_EQ(g.IndexRatio, c.ratio_after);
    EXPECT_EQ(g.PassVal3, c.passval3_after);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(ModelUtilsTest, IndexDivisorWithoutOtherMembersOrWithBadEntity) {
  g.IndexRatio = 10;
  Activate(400);
  g.MktValue(400) = 250;
  AdjIndexDivisor(g, 400, 100);  // the sum without N is 0
  EXPECT_EQ(g.IndexRatio, 10);
  Activate(200);
  g.MktValue(200) = 1000;
  AdjIndexDivisor(g, 1700, 100);
  EXPECT_EQ(g.IndexRatio, 10);
  errors.Expect("AdjIndexDivisor", kErrOutOfRange);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, 9);
  EXPECT_EQ(errors[0].routine, "AdjIndexDivisor");
  EXPECT_EQ(errors[0].diagnostic, "");
  EXPECT_EQ(errors[0].entity, 0);
}

// ---- Split trigger ----

TEST_F(ModelUtilsTest, SplitCheckSplitsByPriceAndPlayerStake) {
  constexpr int N = 400;
  struct Case {
    double price;
    bool player_holds;
    bool splits;
  };
  const Case cases[] = {
      {200, false, true}, {124.99, false, false}, {5, false, false}, {4.99, false, true},
      {0.5, false, true}, {499, true, false},     {4, true, false},  {3.01, true, false},
      {3, true, true},    {500, true, true},
  };
  g.NumPlayers = 2;
  g.ST(2) = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.price << (c.player_holds ? " held" : ""));
    g.HoldCorp.Clear();
    g.HoldShares.Clear();
    if (c.player_holds) Hold(2, 1, N, -100);  // a short position is a stake too
    Activate(N);
    g.CredRating(N) = 5;
    g.Shares(N) = 100;
    g.MktValue(N) = 100 * c.price;
    SplitCheck(g, N);
    EXPECT_EQ(g.Shares(N) != 100, c.splits);
    EXPECT_DOUBLE_EQ(g.MktValue(N), 100 * c.price);
  }
}

TEST_F(ModelUtilsTest, SplitCheckLeavesInactiveOrShareless) {
  constexpr int N = 400;
  g.MktValue(N) = 10000;
  g.Shares(N) = 1;
  SplitCheck(g, N);  // not active
  Activate(N);
  g.Shares(N) = 0;
  SplitCheck(g, N);
  EXPECT_TRUE(calls.calls.empty());
}

// ---- Recent issuers ----

TEST_F(ModelUtilsTest, RecentIssuerAddCheckDrop) {
  for (int n = 1; n <= 10; ++n) RecentIssuerAdd(g, 100 + n, 1);
  EXPECT_EQ(g.RecentIssuer(1), 101);
  RecentIssuerAdd(g, 300, 2);
  EXPECT_EQ(g.RecentIssuer(1), 102);  // the oldest entry is gone
  EXPECT_EQ(g.RecentIssuer(9), 110);
  EXPECT_EQ(g.RecentIssuer(10), -300);
  EXPECT_EQ(RecentIssuerCheck(g, 300), -1);
  RecentIssuerAdd(g, 300, 1);
  EXPECT_EQ(g.RecentIssuer(9), -300);  // -N in an earlier slot than +N
  EXPECT_EQ(RecentIssuerCheck(g, 300), 1);
  EXPECT_EQ(RecentIssuerCheck(g, 101), 0);
  RecentIssuerDrop(g, 300);
  EXPECT_EQ(g.RecentIssuer(9), 0);
  EXPECT_EQ(g.RecentIssuer(10), 0);
  EXPECT_EQ(g.RecentIssuer(8), 110);  // nothing moves
  EXPECT_EQ(g.RecentIssuer(1), 103);
  EXPECT_EQ(RecentIssuerCheck(g, 300), 0);
}

// ---- Excess loss recapture ----

class RecaptureTest : public ModelUtilsTest {
 protected:
  static constexpr int kHeld = 400;
  static constexpr int kHolder = 500;
  RecaptureTest() {
    g.CurrencySym = "$ ";
    g.UnitLetter = "M";
    Activate(kHeld);
    g.Sym(kHeld) = "TGT";
    Activate(kHolder);
    g.Sym(kHolder) = "HLD";
    g.PL(kHolder) = 10;
  }
  std::vector<std::string> Posted() {
    std::vector<std::string> v;
    for (int i = 1; i <= 60; ++i)
      if (!g.Headlines(i).empty()) v.push_back(g.Headlines(i));
    return v;
  }
};

TEST_F(RecaptureTest, StakeAndCostDecide) {
  const std::string first = "Excess Losses recaptured as HLD holding of TGT falls below 80%.";
  struct Case {
    int pct;
    long double cost;
    double pl;
    std::vector<std::string> headlines;
  };
  const Case cases[] = {
      {79, -5, 15, {first, "HLD recaptures Excess Loss Account (taxable) of $5M."}},
      {79, -1234.6, 1244.6, {first, "HLD recaptures Excess Loss Account (taxable) of $1235M."}},
      {79, -1, 11, {first}},
      {79, -0.5, 10.5, {first}},
      {80, -5, 10, {}},
      {79, 0, 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pct << "% cost " << static_cast<double>(c.cost));
    g.Headlines.Clear();
    g.PL(kHolder) = 10;
    Hold(kHolder, 2, kHeld, c.pct, c.cost);
    RecaptureExcessLoss(g, kHeld, 3);
    EXPECT_DOUBLE_EQ(g.PL(kHolder), c.pl);
    EXPECT_EQ(g.HoldCost(2, kHolder), c.pct < 80 ? 0 : c.cost);
    EXPECT_EQ(Posted(), c.headlines);
  }
}

TEST_F(RecaptureTest, HoldersLookedAt) {
  // b above 10 looks at b and b + 1 only; one stake per call.
  for (int h : {kHolder, kHolder + 1, kHolder + 2}) {
    Activate(h);
    Hold(h, 1, kHeld, 50, -3);
  }
  Activate(1590, 71);
  Hold(1590, 1, kHeld, 50, -3);  // funds keep theirs
  RecaptureExcessLoss(g, kHeld, kHolder + 1);
  EXPECT_EQ(g.HoldCost(1, kHolder), -3);
  EXPECT_EQ(g.HoldCost(1, kHolder + 1), 0);
  EXPECT_EQ(g.HoldCost(1, kHolder + 2), -3);
  RecaptureExcessLoss(g, kHeld, kHolder + 1);
  EXPECT_EQ(g.HoldCost(1, kHolder + 2), 0);
  for (int i = 0; i < 3; ++i) RecaptureExcessLoss(g, kHeld, 0);
  EXPECT_EQ(g.HoldCost(1, kHolder), 0);
  EXPECT_EQ(g.HoldCost(1, 1590), -3);
  // Slots beyond the stored count are not looked at.
  Hold(kHolder, 5, kHeld, 10, -7);
  g.HoldCorp(0, kHolder) = 4;
  RecaptureExcessLoss(g, kHeld, kHolder);
  EXPECT_EQ(g.HoldCost(5, kHolder), -7);
}

// ---- Rates and scores ----

TEST_F(ModelUtilsTest, AssetReturnRateByEntity) {
  struct Case {
    const char* what;
    int N;
    int industry;
    int st;
    int mgmt;
    double rate;
  };
  const Case cases[] = {
      {"bank", 20, 1, 1, 40, 0.12},
      {"insurer", 100, 2, 1, 40, 0.12},
      {"holding company", 300, 70, 1, 40, 0.12},
      {"fund", 1590, 71, 1, 40, 0.12},
      {"inactive company", 300, 10, 2, 40, 0.12},
      {"at the midpoint", 300, 10, 1, 10, 0.12},
      {"a third of a point", 300, 10, 1, 11, (12 - 1 / 3.0) / 100},
      {"floor", 300, 10, 1, 40, 0.05},
      {"ceiling", 300, 10, 1, -50, 0.20},
  };
  g.MagMidpoint(10) = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.ST(c.N) = c.st;
    g.IndNum(c.N) = c.industry;
    g.MgmtQuality(c.N) = c.mgmt;
    EXPECT_DOUBLE_EQ(AssetReturnRate(g, c.N), c.rate);
  }
}

TEST_F(ModelUtilsTest, RateByClass) {
  g.LongBondYield = 5;
  g.PrimeTarget = 6;
  for (int q = 1; q <= 4; ++q) {
    g.Quarter = q;
    EXPECT_NEAR(RateByClass(g, 2), 6.2 - 0.03 * q, 1e-6) << "quarter " << q;
  }
  g.Quarter = 2;
  struct Case {
    float prime, long_yield, gdp;
    int stage;
    int rate_class;
    double lo, hi;  // the rate lies in [lo, hi]
  };
  const Case cases[] = {
      {10, 5, 3, 0, 1, 13, 13},
      {10, 5, -3, 0, 1, 14, 14},
      {10, 5, -8, 0, 1, 15, 15},
      {20, 5, 3, 0, 1, 22, 25},       // the floor over the prime target
      {6, 5, 3, 0, 3, 8.9, 8.9},
      {6, 5, 3, 1, 3, 13.2, 13.2},
      {6, 5, 3, -2, 3, 11.7, 11.7},
      {6, 5, 3, -1, 3, 7.9, 7.9},
      {2, 1, 3, 0, 3, 7.2, 7.2},      // below 7: 7 + 0.1 x quarter
      {12, 1, 3, 0, 3, 13, 15},       // prime + 1..3
      {6, 5, 3, 0, 4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "class " << c.rate_class << " prime " << c.prime
                                    << " stage " << c.stage);
    g.PrimeTarget = c.prime;
    g.LongBondYield = c.long_yield;
    g.GDPRate = c.gdp;
    g.SubprimeStage = static_cast<int16_t>(c.stage);
    for (int i = 0; i < 20; ++i) {
      const double r = RateByClass(g, c.rate_class);
      EXPECT_GE(r, c.lo - 1e-6);
      EXPECT_LE(r, c.hi + 1e-6);
    }
  }
}

TEST_F(ModelUtilsTest, PolicyScore) {
  struct Case {
    float gdp;
    int stage;
    int16_t m;
    int32_t score;
  };
  const Case cases[] = {
      {2.5f, 0, 0, 0},      {-2.5f, 0, 0, 5},    {-8.4f, 0, 0, 8},    {-5.5f, 0, 0, 6},
      {-1, 1, 20, 40},      {-1, 1, -30, 65},    {3, -2, 10, 7},      {3, -2, 15, 4},
      {10, -2, 15, 0},      {3, -1, 0, 0},       {-60, 1, 0, 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "GDP " << c.gdp << " stage " << c.stage << " m " << c.m);
    g.GDPRate = c.gdp;
    g.SubprimeStage = static_cast<int16_t>(c.stage);
    EXPECT_EQ(PolicyScore(g, 0, c.m), c.score);
  }
  EXPECT_TRUE(errors.empty());
  g.GDPRate = -1e30f;
  EXPECT_EQ(PolicyScore(g, 0, 0), 0);
  errors.Expect("PolicyScore", kErrOverflow);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "PolicyScore");
  EXPECT_EQ(errors[0].number, 6);
}

// ---- Industry measures ----

TEST_F(ModelUtilsTest, IndustryLeaderOnlyWhereContested) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, double>> companies;  // entity, working capital
    int industry;
    int leader;
    int runner;
  };
  const Case cases[] = {
      {"a single company", {{300, 500}}, 10, 0, 0},
      {"uncontested", {{300, 1000}, {301, 333}}, 10, 0, 0},
      {"contested at a third", {{300, 900}, {301, 300}}, 10, 300, 301},
      {"the first of equals leads", {{300, 500}, {301, 500}, {302, 100}}, 10, 300, 301},
      {"no working capital", {{300, 0}, {301, 0}}, 10, 0, 0},
      {"banks have no leader", {{300, 900}, {301, 800}}, 2, 0, 0},
      {"nor holding companies", {{300, 900}, {301, 800}}, 70, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.ST.Clear();
    for (const auto& [n, wc] : c.companies) {
      Activate(n, c.industry);
      g.WorkingCapital(n) = wc;
    }
    g.PassVal2 = 77;
    EXPECT_EQ(IndustryLeader(g, static_cast<int16_t>(c.industry)), c.leader);
    EXPECT_EQ(g.PassVal2, c.runner);
  }
}

TEST_F(ModelUtilsTest, IndustryAvgRatingAddsTheShortfallAhead) {
  for (int n : {300, 301}) {
    Activate(n, 10);
    g.WorkingCapital(n) = 500;
  }
  g.MgmtQuality(300) = 10;
  g.SpendRate(300) = 6;
  g.MgmtQuality(301) = 12;
  g.SpendRate(301) = 4;
  // Twice the demand of the capacity: demand is trimmed by 1 %, which
  // leaves a shortfall ahead of 49.5 %.
  g.IndDemand(10) = 2000;
  EXPECT_FLOAT_EQ(IndustryAvgRating(g, 10), 6 + 49);
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.PassVal2, 0);
  EXPECT_EQ(g.PassVal3, 0);
  g.IndDemand(11) = 2000;
  EXPECT_FLOAT_EQ(IndustryAvgRating(g, 11), 100);  // no companies: mean 0, all demand unmet
}


// ---- Stock rating ----

class RatingTest : public ModelUtilsTest {
 protected:
  static constexpr int N = 401;  // odd, 2 MOD 3: quarter 4 leaves the target alone
  RatingTest() {
    Activate(N, 10);
    QuietEconomy(g);
    g.Quarter = 4;
    g.CorpTaxRate = 21;
    g.BA(N) = 11;
    g.Owner(N) = N;
    g.WorkingCapital(N) = 800;
    g.BusinessAssets(N) = 200;
    g.Cash(N) = 100;
    g.Shares(N) = 10;
    g.PL1(N) = 500;
    g.PL2(N) = 400;
    g.PL3(N) = 300;
    g.PL4(N) = 200;
    g.EarnYTD(N) = 400;
  }
  // Rates N at a market value of `factor` times the target that the
  // valuation gives at a high price, drawing the same numbers each time.
  int32_t RateAt(double factor) {
    g.MktValue(N) = 1000;
    g.rng.Seed(3);
    StockRatingLine(g, N);
    const double d = text::RoundHalfEven(g.PriceAux);
    g.MktValue(N) = factor * d;
    g.rng.Seed(3);
    return StockRatingLine(g, N);
  }
};

TEST_F(RatingTest, CompanyByValueAgainstTarget) {
  struct Case {
    const char* what;
    int quarter;
    double factor;
    int rating;
    const char* word;
  };
  const Case cases[] = {
      {"far below target, profits rising", 4, 0.7, 1, "Strong Buy"},
      {"below target", 4, 0.9, 2, "Buy"},
      {"at target", 4, 1.0, 3, "Hold"},
      {"above target", 4, 1.25, 4, "Sell"},
      {"far above target", 4, 1.4, 5, "Strong Sell"},
      {"target raised by half (N and quarter both odd)", 1, 1.25, 2, "Buy"},
      {"target cut to 65 % (same remainder by 3)", 2, 0.9, 5, "Strong Sell"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.Quarter = c.quarter;
    EXPECT_EQ(RateAt(c.factor), c.rating);
    EXPECT_EQ(g.RatingWord, c.word);
    EXPECT_EQ(g.PriceMode, 1);
  }
  g.Quarter = 4;
  g.PL2(N) = 600;  // profits no longer rising
  EXPECT_EQ(RateAt(0.7), 2);
  g.PL2(N) = 400;
  g.SuperfundCorp = N;
  EXPECT_EQ(RateAt(0.9), 5);
  g.SuperfundCorp = 0;
  g.AsbestosCorp = -N;
  EXPECT_EQ(RateAt(0.9), 5);
  EXPECT_TRUE(errors.empty());
}

TEST_F(RatingTest, QuoteLines) {
  struct Case {
    double factor;
    const char* start;
  };
  for (const Case& c : {Case{0.7, "Price:  "}, {0.9, "Stock Price:  "}, {1.0, "Stock Price:  "},
                        {1.25, "Stock Price:  "}, {1.4, "Price:  "}}) {
    RateAt(c.factor);
    const std::string p = text::Trim(text::Using("* #######,.00", g.MktValue(N) / 10));
    EXPECT_EQ(g.RatingLine, c.start + p + "  Rated:  " + g.RatingWord);
  }
  g.MktValue(N) = 123456.7;
  StockRatingLine(g, N);
  EXPECT_EQ(g.RatingLine, "Price:  12,345.67  Rated:  Strong Sell");
}

TEST_F(RatingTest, WhollyOwnedCompanyIsNotTraded) {
  Activate(500, 70);
  g.Owner(500) = 500;
  Hold(500, 1, N, 100);
  g.MktValue(N) = 123.4;
  const int32_t b = StockRatingLine(g, N);
  EXPECT_GE(b, 1);
  EXPECT_LE(b, 5);
  EXPECT_EQ(g.RatingLine, "Stock Value:  12.34  (Not Traded)");
  EXPECT_EQ(g.InputText, g.Sym(N));  // the control computation ran
}

TEST_F(RatingTest, BadEntitiesChangeNothing) {
  g.RatingWord = "word";
  g.RatingLine = "line";
  g.ST(402) = 2;
  for (int n : {0, 5, 10, 402, 1601, -3}) {
    EXPECT_EQ(StockRatingLine(g, n), 0) << n;
    EXPECT_EQ(g.RatingWord, "word");
    EXPECT_EQ(g.RatingLine, "line");
  }
}

TEST_F(ModelUtilsTest, FundByChangeAndTrend) {
  constexpr int F = 1590;
  struct Case {
    const char* what;
    std::vector<double> months;  // the last seven, oldest first
    int quarter;
    int rating;
  };
  const Case cases[] = {
      {"up exactly 10 %, no trend", {100, 100, 100, 100, 110, 105, 110}, 1, 3},
      {"small change, rising", {100, 100, 100, 101, 102, 103, 104}, 3, 2},
      {"up 20 %, no trend", {100, 100, 100, 100, 120, 115, 120}, 1, 2},
      {"up 20 %, rising", {100, 100, 100, 100, 110, 115, 120}, 1, 1},
      {"down 20 %, no trend", {100, 100, 100, 100, 80, 85, 80}, 1, 4},
      {"small change, falling", {100, 100, 100, 99, 98, 97, 96}, 1, 4},
      {"down 20 %, falling", {100, 100, 100, 100, 90, 85, 80}, 3, 5},
      {"quarter 2 lowers an even sum", {100, 100, 100, 100, 110, 105, 110}, 2, 2},
      {"quarter 4 raises it", {100, 100, 100, 100, 110, 105, 110}, 4, 4},
      {"never above 5", {100, 100, 100, 100, 90, 85, 80}, 4, 5},
      {"never below 1", {100, 100, 100, 100, 110, 115, 120}, 2, 1},
  };
  Activate(F, 71);
  g.Shares(F) = 2;
  g.MktValue(F) = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.Quarter = c.quarter;
    g.SP_LAST(0, F) = 7;
    for (int k = 1; k <= 7; ++k) g.SP_LAST(k, F) = c.months[k - 1];
    EXPECT_EQ(StockRatingLine(g, F), c.rating);
  }
  EXPECT_EQ(g.RatingLine, "Price:  25.00  Rated:  Strong Buy");
}


// ---- Rival stock issue ----

// The human player's only stake is in 400; its rivals 401 (the industry's
// leader) and 402 (a contested runner-up) are weakly rated and short of
// cash, in an industry with most of its demand unmet.
class RivalTest : public ModelUtilsTest {
 protected:
  RivalTest() { World(); }
  void World() {
    calls.calls.clear();
    g.HoldCorp.Clear();
    QuietEconomy(g);
    g.Difficulty = 3;
    g.NumPlayers = 1;
    g.ComputerPlayers = "N";
    g.PlayerStatus(1) = "Ann";
    g.IsComputer(1) = 0;
    g.ST(1) = 1;
    g.Cash(1) = 1000;
    Hold(1, 1, 400, 100);
    const std::pair<int, double> companies[] = {{400, 300}, {401, 600}, {402, 500}};
    for (const auto& [n, wc] : companies) {
      Activate(n, 10);
      g.Owner(n) = n;
      g.BA(n) = 11;
      g.Shares(n) = 10;
      g.MktValue(n) = 1;
      g.Cash(n) = 0;
      g.WorkingCapital(n) = wc;
      g.Loan(n) = 0.6 * wc;  // debt of 1.5 times net worth: rated BB
    }
    g.IndDemand(10) = 5000;
  }
  // Each issue of a rival multiplies its 10 shares by 1 + size / 100.
  static long IssuesOfSize(double shares, double size) {
    return std::lround(std::log(shares / 10) / std::log(1 + size / 100));
  }
  long Issues(double size = 20) { return IssuesOfSize(g.Shares(401), size) + IssuesOfSize(g.Shares(402), size); }
  void SetRivalsValue(double mv) {
    g.MktValue(401) = mv;
    g.MktValue(402) = mv;
  }
};

TEST_F(RivalTest, OneIssueAYear) {
  for (int i = 0; i < 10; ++i) LeaderRivalStep(g);
  ASSERT_EQ(Issues(), 1);
  EXPECT_EQ(g.RivalIssueYear, 2030);
  EXPECT_EQ(g.PassVal1, 0);
  g.Year = 2031;
  for (int i = 0; i < 10; ++i) LeaderRivalStep(g);
  EXPECT_EQ(Issues(), 2);
  EXPECT_TRUE(errors.empty());
}

TEST_F(RivalTest, IssueSizeByMarketValue) {
  struct Case {
    double mv;
    int size;  // 0: no issue
  };
  for (const Case& c : {Case{1, 20}, {5000, 20}, {5001, 5}, {20000, 5}, {20001, 0}, {30000, 0}}) {
    SCOPED_TRACE(c.mv);
    World();
    g.RivalIssueYear = 2029;
    SetRivalsValue(c.mv);
    LeaderRivalStep(g);
    EXPECT_EQ(g.PassVal1, 0);
    if (c.size == 0) {
      EXPECT_EQ(g.Shares(401) + g.Shares(402), 20);
      EXPECT_EQ(g.RivalIssueYear, 0);  // a target was chosen
    } else {
      EXPECT_EQ(Issues(c.size), 1);
      EXPECT_EQ(g.RivalIssueYear, 2030);
    }
  }
}

TEST_F(RivalTest, WhenNoRivalIssues) {
  struct Case {
    const char* what;
    void (*set)(GameState&);
    int rival_issue_year;  // after the step: 0 once a target was chosen
  };
  const Case cases[] = {
      {"difficulty 1", [](GameState& s) { s.Difficulty = 1; }, 7},
      {"the player at the screen is a computer", [](GameState& s) { s.IsComputer(1) = 1; }, 7},
      {"the player holds nothing", [](GameState& s) { s.HoldCorp(1, 1) = 0; }, 0},
      {"the stake is in a bank",
       [](GameState& s) {
         s.HoldCorp(1, 1) = 20;
         s.ST(20) = 1;
         s.IndNum(20) = 1;
         s.Shares(20) = 1;
         s.MktValue(20) = 5;
       },
       0},
      {"demand is met", [](GameState& s) { s.IndDemand(10) = 1400; }, 0},
      {"rivals with cash", [](GameState& s) { s.Cash(401) = s.Cash(402) = 200; }, 0},
      {"rivals rated A", [](GameState& s) { s.Loan(401) = s.Loan(402) = 1; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World();
    g.RivalIssueYear = 7;
    c.set(g);
    for (int i = 0; i < 10; ++i) LeaderRivalStep(g);
    EXPECT_EQ(Issues(), 0);
    EXPECT_EQ(g.RivalIssueYear, c.rival_issue_year);
  }
}

}  // namespace
}  // namespace tess::testing::model_utils_test
