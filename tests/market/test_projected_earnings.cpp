#include "engine/tick/corp_summary.h"
#include "market/projected_earnings.h"

#include <string>

#include "tests/market/fixture.h"
#include "tests/market/quiet_economy.h"

namespace tess::testing::projected_earnings_test {
namespace {

// A company of 400 ticks ahead of the cursor whose projection is, before
// tax, charge and the random factor, exactly its accrued income of 100: no
// working capital, no debt, no interest, no smoothing. Its last results
// (field 2 of a full summary record) are far above any projection, so the
// planned charge is a plain 1 % and the projection is 100 x f x 0.99 for
// one random factor f. Runs from the same seed then differ only by what a
// case adds.
class ProjectionTest : public MarketTest {
 protected:
  static constexpr int N = 500;
  ProjectionTest() {
    QuietEconomy(g);
    g.Seed = 2;
    Company(N, 10);
    g.Cash(N) = 1000;
    g.PL(N) = 100;
  }
  // An active corporation that leaves nothing to chance in its valuation.
  void Company(int n, int industry) {
    Activate(n, industry);
    g.Owner(n) = n;
    g.BA(n) = 11;
    g.Shares(n) = 10;
    g.MktValue(n) = 1e6;
    SetSummary(g, n, Summary(1e9, 0));
  }
  // A full summary record with fields 2 and 3 given, the others 0.
  static std::string Summary(double e2, double e3) {
    std::string s = "0|" + std::to_string(e2) + "|" + std::to_string(e3);
    for (int k = 4; k <= 30; ++k) s += "|0";
    return s;
  }
  double Run(int n = N) {
    g.rng.Seed(11);
    g.ProjEarn(n) = 0;
    g.PendingCharge(n) = 0;
    return EquityEarnings(g, n);
  }
};

TEST_F(ProjectionTest, BaselineIsAccruedIncomeTimesTheRandomFactor) {
  const double base = Run();
  EXPECT_GE(base, 100 * 0.9 * 0.99);
  EXPECT_LT(base, 100 * 1.1 * 0.99);
  EXPECT_DOUBLE_EQ(g.ProjEarn(N), base);
  EXPECT_NEAR(g.PendingCharge(N), base / 99, 1e-9);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ProjectionTest, HeldCompaniesByStakeAndMethod) {
  // R pays 0.01 x 25 x 0.04 x 10 = 0.1 per percent held and is projected at
  // 50, 0.5 per percent. Credits enough to cancel the tax leave 7 % of the
  // dividends from 20-79 % stakes and 90 % of the others.
  constexpr int R = 300;  // its turn comes between the cursor and N's
  struct Case {
    const char* what;
    int held;
    int pct;
    int owner;       // R's controller; 0 for itself
    double added;    // to the projection before the random factor
  };
  const Case cases[] = {
      {"below 20 %, outside the group: dividends only", R, 10, 0, 0.9},
      {"below 20 %, same controller: equity and dividends", R, 10, N, 5 + 0.9},
      {"half: equity, dividends taxed in part", R, 50, 0, 25 + 0.07 * 5},
      {"80 %: equity and no dividend", R, 80, 0, 40},
      {"a company whose turn comes after N's", 700, 80, 0, 0},
      {"a company whose turn has passed", 50, 80, 0, 0},
  };
  g.CorpTaxRate = 20;
  g.TaxCred(N) = 1e6;
  const double base = Run();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Company(c.held, 11);
    g.DV(c.held) = 0.04;
    g.ProjEarn(c.held) = 50;
    g.Owner(c.held) = c.owner == 0 ? c.held : c.owner;
    g.Owner(N) = c.owner == 0 ? N : c.owner;
    g.HoldCorp.Clear();
    Hold(N, 1, c.held, c.pct);
    EXPECT_NEAR(Run(), base * (100 + c.added) / 100, 1e-9);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(ProjectionTest, EquityShareFallsBackToReportedResults) {
  constexpr int R = 300;
  g.CorpTaxRate = 0;
  const double base = Run();
  Company(R, 11);
  Hold(N, 1, R, 80);
  g.PL1(R) = 80;
  SetSummary(g, R, "7");  // the carried figure only
  EXPECT_NEAR(Run(), base * (100 + 0.8 * 20) / 100, 1e-9);
  SetSummary(g, R, Summary(0, 12));
  EXPECT_NEAR(Run(), base * (100 + 0.8 * 12) / 100, 1e-9);
}

TEST_F(ProjectionTest, StoredValueWithinTwelveTicksOfTheTurn) {
  struct Case {
    int cocnt;
    bool stored;
  };
  for (const Case& c : {Case{489, true}, {N - 1, true}, {488, false}, {N, false}, {N + 1, false}}) {
    SCOPED_TRACE(c.cocnt);
    g.COCNT = c.cocnt;
    g.rng.Seed(11);
    g.ProjEarn(N) = 77;
    g.PendingCharge(N) = 5;
    g.PassVal1 = g.PassVal2 = g.PassVal3 = 9;
    const double p = EquityEarnings(g, N);
    EXPECT_EQ(p == 77, c.stored);
    EXPECT_EQ(g.PendingCharge(N) == 5, c.stored);
    EXPECT_EQ(g.PassVal1, 0);
    EXPECT_EQ(g.PassVal2, 0);
    EXPECT_EQ(g.PassVal3, 0);
  }
}

TEST_F(ProjectionTest, NothingForPlayersFundsAndInactive) {
  Activate(1590, 71);
  g.ST(600) = 2;
  for (int n : {5, 10, 600, 1590}) {
    g.ProjEarn(n) = 3;
    EXPECT_EQ(EquityEarnings(g, n), 0) << n;
    EXPECT_EQ(g.ProjEarn(n), 3) << n;
  }
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(EquityEarnings(g, 1700), 0);
  errors.Expect("EquityEarnings", kErrOutOfRange);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "EquityEarnings");
  EXPECT_EQ(errors[0].number, 9);
  EXPECT_EQ(errors[0].entity, 1700);
}

TEST_F(ProjectionTest, OperatingReturnWithoutSummaryLeavesScratchCellsClear) {
  // Without a full record the rate is the industry's shortfall plus
  // management less spending: 50 + 4 - 2 = 52 % a year, on 1,000 of working
  // capital over 1 + 1.25 interest points: 0.0004 x 52 x 1000 x 2.25 = 46.8.
  g.CorpTaxRate = 0;
  g.WorkingCapital(N) = 1000;
  g.MgmtQuality(N) = 4;
  g.SpendRate(N) = 2;
  g.IndDemand(10) = 2000;
  SetSummary(g, N, "");  // no record: a charge of 0 or 5 %
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 9;
  const double p = Run();
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.PassVal2, 0);
  EXPECT_EQ(g.PassVal3, 0);
  EXPECT_GE(p, (100 + 46.8) * 0.9 * 0.95 - 1e-9);
  EXPECT_LT(p, (100 + 46.8) * 1.1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ProjectionTest, BankProvisionForANegativeReserve) {
  constexpr int B = 50;  // a bank behind the cursor: no interest points
  g.COCNT = 10;
  g.Quarter = 1;         // not its seasonal-loss quarter
  g.CorpTaxRate = 0;
  Company(B, 1);
  g.Cash(B) = 500;
  g.PL(B) = 1000;
  g.BadDebtReserve(B) = 0;
  const double base = Run(B);
  g.BadDebtReserve(B) = -100;
  EXPECT_NEAR(Run(B), base * (1000 - 350) / 1000, 1e-9);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ProjectionTest, BondIncomeOfAnInsurer) {
  // Coupons read from the last five characters, the maturity year from the
  // first four.
  constexpr int I = 100;
  constexpr int Issuer = 300;
  g.COCNT = 200;  // past the insurer's turn: government bonds count too
  g.CorpTaxRate = 0;
  Company(I, 2);
  g.Cash(I) = 1000;
  Company(Issuer, 11);
  g.BCOUP(Issuer) = "2040@06.00";
  struct Case {
    const char* what;
    int64_t face;
    long double cost;
    int64_t long_face, short_face;
    long double long_cost, short_cost;
    double added;
  };
  const Case cases[] = {
      {"corporate coupon", 1000, 1000, 0, 0, 0, 0, 15},
      {"corporate discount over 40 quarters", 1000, 900, 0, 0, 0, 0, 15 + 2.5},
      {"long government bond", 0, 0, 1000, 0, 1000, 0, 12.5},
      {"short government bond at a discount", 0, 0, 0, 1000, 0, 960, 10 + 1},
  };
  g.PL(I) = 100;
  const double base = Run(I);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.BondHoldIssuer(1, I) = c.face > 0 ? Issuer : 0;
    g.BondHoldFace(1, I) = c.face;
    g.BondHoldCost(1, I) = c.cost;
    g.LongBondFace(I) = c.long_face;
    g.LongBondCost(I) = c.long_cost;
    g.ShortBondFace(I) = c.short_face;
    g.ShortBondCost(I) = c.short_cost;
    EXPECT_NEAR(Run(I), base * (100 + c.added) / 100, 1e-9);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(ProjectionTest, SmoothingMovesPartOfTheWay) {
  g.COCNT = 1000;  // N's turn has passed: the projection is smoothed
  g.Seed = 2;
  const double raw = Run();
  g.Seed = 0;
  for (double gap : {100.0, -100.0}) {
    SCOPED_TRACE(gap);
    g.rng.Seed(11);
    const double old = raw - gap;
    g.ProjEarn(N) = old;
    g.PendingCharge(N) = 0;
    const double p = EquityEarnings(g, N);
    const double moved = (p - old) / gap;
    if (gap > 0) {
      EXPECT_GE(moved, 0.4);  // up: 40 % to 70 % of the way
      EXPECT_LT(moved, 0.7);
    } else {
      EXPECT_GE(moved, 0.3);  // down: 30 % to 60 %
      EXPECT_LE(moved, 0.6);
    }
    EXPECT_DOUBLE_EQ(g.ProjEarn(N), p);
  }
}

TEST_F(ProjectionTest, InsurerSubprimeReserve) {
  constexpr int I = 100;
  Company(I, 2);
  g.Sym(I) = "INS";
  g.Selected = I;
  g.Subprime(I) = 2000;
  g.ContingencyReserve(I) = 10;
  g.PL(I) = 100;
  g.COCNT = 95;  // its turn is close: the stored projection stands
  g.ProjEarn(I) = 8;
  EXPECT_EQ(EquityEarnings(g, I), 8);
  EXPECT_EQ(g.ContingencyReserve(I), 50);
  EXPECT_EQ(g.PL(I), 60);
  EXPECT_EQ(g.Headline, "INS increases its contingency reserves for possible subprime loan losses");
  EquityEarnings(g, I);  // the reserve now covers 1 %
  EXPECT_EQ(g.ContingencyReserve(I), 50);
}

TEST_F(ProjectionTest, ChargePlanning) {
  constexpr int I = 100;  // an insurer
  struct Case {
    const char* what;
    int n;
    double e2, e3;
    double reserve;
    double pending;  // before the call
    double pl;
    double a, b;     // the planned charge is a x net + b, net before it
  };
  // The net here is 90 to 110, or -110 to -90 for a loss.
  const Case cases[] = {
      {"behind the last results: 1 %", N, 1e9, 0, 0, 0, 100, 0.01, 0},
      {"near the last results: release 30 % of them", N, 110, 0, 100, 0, 100, 0, -33},
      {"an insurer releases nothing", I, 110, 0, 100, 0, 100, 0, 0},
      {"near the latest quarter, reserve too small: as it was", N, 110, 100, 20, 7, 100, 0, 7},
      {"near the latest quarter: release 30 % of it", N, 110, 100, 31, 7, 100, 0, -30},
      {"a loss with net worth: a further 5 %", N, 1e9, 0, 0, 0, -100, -0.05, 0},
      {"a loss with a reserve: no further charge", N, 1e9, 0, 50, 0, -100, 0, 0},
      {"a loss with a charge planned: kept", N, 1e9, 0, 0, 4, -100, 0, 4},
  };
  Company(I, 2);
  g.Cash(I) = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetSummary(g, c.n, Summary(c.e2, c.e3));
    g.ContingencyReserve(c.n) = c.reserve;
    g.PL(c.n) = c.pl;
    g.rng.Seed(11);
    g.ProjEarn(c.n) = 0;
    g.PendingCharge(c.n) = c.pending;
    const double p = EquityEarnings(g, c.n);
    const double net = p + g.PendingCharge(c.n);
    EXPECT_NEAR(g.PendingCharge(c.n), c.a * net + c.b, 1e-9);
  }
  // The company of the asbestos storyline plans no charge.
  g.AsbestosCorp = -N;
  SetSummary(g, N, Summary(1e9, 0));
  g.PL(N) = 100;
  g.ContingencyReserve(N) = 0;
  Run();
  EXPECT_EQ(g.PendingCharge(N), 0);
  EXPECT_TRUE(errors.empty());
}

TEST(ProjectionPoints, InclErnAndIntCalcs) {
  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp(dir.path());
  auto state = MakeGameState(hp.platform);
  GameState& g = *state;
  struct Case {
    int cocnt, N, R;
    int incl;
  };
  for (const Case& c : {Case{100, 500, 300, 1}, {100, 500, 100, 0}, {100, 500, 500, 0},
                        {100, 500, 700, 0}, {600, 500, 700, 1}, {600, 500, 600, 1},
                        {600, 500, 50, 1}, {600, 500, 550, 0}, {500, 500, 499, 1}}) {
    g.COCNT = c.cocnt;
    EXPECT_EQ(InclErn(g, c.N, c.R), c.incl) << c.cocnt << " " << c.N << " " << c.R;
  }
  struct Points {
    int cocnt, N, points;
  };
  for (const Points& c : {Points{100, 500, 1}, {100, 1500, 5}, {1000, 500, 3}, {500, 500, 5},
                          {1599, 11, 0}, {12, 1600, 5}}) {
    g.COCNT = c.cocnt;
    EXPECT_EQ(IntCalcs(g, c.N), c.points) << c.cocnt << " " << c.N;
  }
}

}  // namespace
}  // namespace tess::testing::projected_earnings_test
