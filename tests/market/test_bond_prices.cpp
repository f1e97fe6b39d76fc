#include "market/bond_prices.h"

#include <array>
#include <cmath>
#include <random>
#include <string>

#include "tests/market/fixture.h"

namespace tess::testing::bond_prices_test {
namespace {

using text::Currency;

double Pv(double y, double c, double n) { return GetPresValue(y, c, n).ToDouble(); }

TEST(BondMath, PresentValue) {
  struct Case {
    double y, c, n, price;
  };
  for (const Case& k : {Case{5, 5, 40, 100}, {10, 5, 20, 68.8445}, {10, 6, 10.5, 83.9647},
                        {0, 6, 10, 130}, {0, 0, 4, 100}})
    EXPECT_EQ(GetPresValue(k.y, k.c, k.n), Currency(k.price)) << k.y << " " << k.n;
}

// The yield search stops where a walk of single steps stops: at the same
// yield to the bit, the same price and after the same number of steps,
// also when the steps run out first.
TEST(BondMath, YieldSearchStopsWhereTheWalkStops) {
  const auto walk = [](double y, Currency p, double step, Currency bound, double c, double n, int most) {
    YieldWalk w{y, p, 0};
    while (w.price > bound && w.steps < most) {
      w.y += step;
      w.price = GetPresValue(w.y, c, n);
      ++w.steps;
    }
    return w;
  };
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> u(0, 1);
  for (int i = 0; i < 20000; ++i) {
    const double y = -1 + 30 * u(rng), c = 15 * u(rng), n = 0.5 + 60 * u(rng);
    const double step = i % 2 == 0 ? 0.1 : 0.2;
    const Currency p = GetPresValue(y, c, n);
    const Currency bound = 60 + 50 * u(rng);
    const int most = i % 50 == 0 ? 1 + static_cast<int>(40 * u(rng)) : 1000;
    const YieldWalk fast = RaiseYieldWhileAbove(y, p, step, bound, c, n, most);
    const YieldWalk slow = walk(y, p, step, bound, c, n, most);
    ASSERT_EQ(fast.steps, slow.steps) << y << " " << c << " " << n << " " << bound.ToDouble();
    ASSERT_EQ(fast.y, slow.y);
    ASSERT_EQ(fast.price, slow.price);
  }
}

// The convertible's search as single rounds, each pricing the bond at its
// yield and stepping the yield by the gap the round before read.
ConvertibleSearch RoundByRound(double y, Currency p, Currency v, double c, double n, int most) {
  ConvertibleSearch s{y, 0};
  double d;
  do {
    d = (p - v).ToDouble();
    p = GetPresValue(s.y, c, n);
    ++s.rounds;
    if (d < -100) {
      s.y *= 0.98;
    } else if (d > 100) {
      s.y *= 1.02;
    } else if (d < -20) {
      s.y *= 0.99;
    } else if (d > 20) {
      s.y *= 1.01;
    } else if (d < -5) {
      s.y *= 0.995;
    } else if (d > 5) {
      s.y *= 1.005;
    } else if (d > 0) {
      s.y += 0.02;
    } else if (d < 0) {
      s.y -= 0.018;
    }
  } while (std::abs(d) >= 0.005 && s.rounds < most && s.y > 0);
  return s;
}

// The search from y with the straight price p stops after the same round
// and at the same yield, to the bit, as the search of single rounds.
::testing::AssertionResult SameSearch(double y, Currency p, Currency v, double c, double n, int most) {
  const ConvertibleSearch fast = ConvertibleYield(y, p, v, c, n, most);
  const ConvertibleSearch slow = RoundByRound(y, p, v, c, n, most);
  if (fast.rounds == slow.rounds && fast.y == slow.y) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "from " << y << " to value " << v.ToDouble() << ", coupon " << c
                                       << ", " << n << " half-years, " << most << " rounds: " << fast.rounds
                                       << " rounds to " << fast.y << " against " << slow.rounds << " to " << slow.y;
}

// The convertible's search stops at the yield, to the bit, and after the
// round where a search of single rounds stops: also when the rounds run out,
// when the yield falls to 0, when the value is beyond any yield's price and
// when the search starts at or below a yield of 0.
TEST(BondMath, ConvertibleSearchStopsWhereTheRoundsStop) {
  const auto check = [&](double y, Currency v, double c, double n, int most) {
    ASSERT_TRUE(SameSearch(y, GetPresValue(y + 1, c, n), v, c, n, most));
  };
  struct Case {
    double y, value, c, n;
    int most;
  };
  for (const Case& k : {Case{7, 104, 6, 20, 1001},   // a little above the straight price
                        {7, 160, 6, 20, 1001},       // above any yield's price: down to the count
                        {7, 260, 4, 10, 1001},       // far above: the largest steps throughout
                        {0.002, 180, 6, 20, 1001},   // starting next to 0
                        {0, 120, 6, 20, 1001},       // starting at 0
                        {-0.5, 120, 6, 20, 1001},    // and below
                        {25, 95, 8, 0.5, 1001},      // half a year to run
                        {7, 110, 6, 40, 30},         // the rounds run out in a run
                        {3, 101, 0, 60, 1001},       // no coupon
                        // Above the coupons' sum (160): the yield sinks below
                        // the ordered yields, where the price nears the sum;
                        // at 180 the gap there lies on a band's edge.
                        {3, 230, 6, 20, 1001},
                        {3, 180, 6, 20, 1001},
                        {3, 179.99, 6, 20, 1001},
                        {3, 180.01, 6, 20, 1001},
                        {3, 165.0001, 6, 20, 1001}})
    check(k.y, k.value, k.c, k.n, k.most);
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> u(0, 1);
  for (int i = 0; i < 20000; ++i) {
    const double y = -1 + 30 * u(rng), c = 15 * u(rng), n = 0.5 + 60 * u(rng);
    const double gap = i % 5 == 0 ? -150 * u(rng) : i % 3 == 0 ? 200 * u(rng) : 15 * u(rng);
    // Every seventh value lies a little above or below a band's edge over
    // the coupons' sum, where the yield sinks towards 0.
    const double edge = std::array{0.0, 5.0, 20.0, 100.0}[i % 4];
    const Currency v = i % 7 == 0 ? Currency(0.1 * (5 * c * n + 1000) + edge + 0.3 * (u(rng) - 0.5))
                                  : GetPresValue(y + 1, c, n) + Currency(gap);
    const int most = i % 50 == 0 ? 1 + static_cast<int>(60 * u(rng)) : 1001;
    check(y, v, c, n, most);
  }
}

// Searches drawn as the game draws them: the start one below a straight
// yield kept as a float (a loan rate in quarter points, its spreads and the
// draw between two quotes), coupons in quarter points, terms of whole years,
// quarters and the month added late in a tick. The values lie above the
// straight price, where the search swings about the value for all its
// rounds when no yield it reaches prices within half a cent; above the sum
// of the coupons, where the yield sinks towards 0; and at the price of a
// yield anywhere in the game's range, so that swings cross from one binary
// exponent of the yield to the next.
TEST(BondMath, ConvertibleSearchAsTheGameDrawsIt) {
  std::mt19937 rng(23);
  std::uniform_real_distribution<double> u(0, 1);
  const auto whole = [&](int below) { return static_cast<int>(below * u(rng)); };
  for (int i = 0; i < 20000; ++i) {
    const double loan = 3 + 0.25 * whole(50);
    const auto straight = static_cast<float>(loan + 0.5 + 0.25 * whole(3) + 0.04 * (u(rng) - u(rng)));
    const double c = 0.25 * whole(61);
    const double n = 2 * (1 + whole(25) - 0.25 * whole(4) + 0.083 * whole(3));
    const Currency p = GetPresValue(straight, c, n);
    Currency v;
    switch (i % 3) {
      case 0: v = p + Currency(0.01 + 40 * u(rng)); break;
      case 1: v = Currency(0.1 * (5 * c * n + 1000) + 150 * u(rng)); break;
      default: v = GetPresValue(0.3 + 15 * u(rng), c, n) + Currency(0.01 * (u(rng) - 0.5)); break;
    }
    ASSERT_TRUE(SameSearch(straight - 1.0, p, v, c, n, 1001));
  }
}

// Searches that swing about a yield at a power of two, so that each swing
// passes from one exponent of the yield to the next, and first gaps on a
// band's edge or a ten-thousandth either side of it. About 1/32 a step's sum
// can fall half-way between two yields of the larger exponent.
TEST(BondMath, ConvertibleSearchAtExponentsAndEdges) {
  struct Bond {
    double c, n;
  };
  for (const Bond& b : {Bond{6, 20}, {8.75, 8.166}, {2.5, 41}, {12, 3.5}, {0, 30}}) {
    for (const double at : {1.0 / 32, 0.5, 1.0, 2.0, 4.0, 8.0, 16.0})
      for (const double off : {-0.003, -0.001, -0.0001, 0.0, 0.0001, 0.001, 0.003}) {
        const Currency v = GetPresValue(at, b.c, b.n) + Currency(off);
        for (const double from : {at + 3, at + 0.5, at / 2})
          ASSERT_TRUE(SameSearch(from, GetPresValue(from + 1, b.c, b.n), v, b.c, b.n, 1001));
      }
    const Currency p = GetPresValue(7, b.c, b.n);
    for (const double edge : {100.0, 20.0, 5.0, 0.005})
      for (const double side : {-0.0001, 0.0, 0.0001})
        for (const double sign : {-1.0, 1.0})
          ASSERT_TRUE(SameSearch(6, p, p - Currency(sign * (edge + side)), b.c, b.n, 1001));
  }
}

TEST(BondMath, Descriptors) {
  struct Case {
    const char* text;
    int maturity;
    double coupon;
    bool convertible;
    double level;
  };
  for (const Case& k : {Case{"2036@06.00", 2036, 6, false, 0},
                        {"2040cv|125.50|@04.25", 2040, 4.25, true, 125.5},
                        {"", 0, 0, false, 0},
                        {"2036@6", 0, 0, false, 0}}) {
    const BondTerms b = ReadBondTerms(k.text);
    EXPECT_EQ(b.maturity, k.maturity) << k.text;
    EXPECT_EQ(b.coupon, k.coupon) << k.text;
    EXPECT_EQ(b.convertible, k.convertible) << k.text;
    EXPECT_EQ(b.level, k.level) << k.text;
  }
}

// The terms are read once per descriptor and kept; whatever writes the
// descriptor, the next pricing sees the terms of the new text.
TEST_F(MarketTest, KeptBondTermsFollowTheDescriptor) {
  for (const char* text : {"2036@06.00", "2036@06.00", "2040cv|125.50|@04.25", "", "2031@09.75", "2036@06.00"}) {
    g.BCOUP(200) = text;
    g.LongBondDue = text;
    const BondTerms fresh = ReadBondTerms(text);
    for (const BondTerms& kept : {IssueTerms(g, 200), TermsOf(g.LongBondTerms, g.LongBondDue)}) {
      EXPECT_EQ(kept.maturity, fresh.maturity) << text;
      EXPECT_EQ(kept.coupon, fresh.coupon) << text;
      EXPECT_EQ(kept.convertible, fresh.convertible) << text;
      EXPECT_EQ(kept.level, fresh.level) << text;
    }
  }
}

class TreasuryTest : public MarketTest {
 protected:
  TreasuryTest() {
    g.Year = 2031;
    g.Quarter = 1;
    g.COCNT = 100;
    g.MonetaryState = 1;
    g.PrimeTarget = 6;
    g.LongBondDue = "2051@09.00";
    g.ShortBondDue = "2036@03.00";
  }
};

TEST_F(TreasuryTest, LongYieldByTermAndGrowth) {
  struct Case {
    const char* due;
    float gdp;
    double yield;
  };
  const Case cases[] = {
      {"2051@09.00", 0, 5.4},          {"2047@09.00", 0, 5.4 * 0.97},
      {"2041@09.00", 0, 5.4 * 0.94},   {"2051@09.00", 3, 5.4 * 1.03},
      {"2051@09.00", -8, 5.4 * 0.92},  {"2051@09.00", -12, 5.4 * 0.92},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.due) + " " + std::to_string(c.gdp));
    g.LongBondDue = c.due;
    g.GDPRate = c.gdp;
    TreasBondPrice(g);
    EXPECT_NEAR(g.LongBondYield, c.yield, 1e-5);
    const double years = ReadBondTerms(c.due).maturity - 2031;
    EXPECT_FLOAT_EQ(g.LongBondPrice, static_cast<float>(Pv(g.LongBondYield, 9, 2 * years)));
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(TreasuryTest, PriceNearParIsParAtTheCoupon) {
  g.LongBondDue = "2051@05.40";  // the yield comes out at 5.4 too
  TreasBondPrice(g);
  EXPECT_EQ(g.LongBondPrice, 100);
  EXPECT_FLOAT_EQ(g.LongBondYield, 5.4f);

  g.LongBondDue = "2051@05.42";  // 0.3 off par
  TreasBondPrice(g);
  EXPECT_NE(g.LongBondPrice, 100);
  EXPECT_NEAR(g.LongBondYield, 5.4, 1e-5);
}

TEST_F(TreasuryTest, LateInThePassTheTermIsAQuarterShorter) {
  g.COCNT = 761;
  TreasBondPrice(g);
  EXPECT_FLOAT_EQ(g.LongBondPrice, static_cast<float>(Pv(g.LongBondYield, 9, 39.5)));
  EXPECT_FLOAT_EQ(g.ShortBondPrice, static_cast<float>(Pv(g.ShortBondYield, 3, 9.5)));
}

TEST_F(TreasuryTest, ShortYieldByTermRateLevelAndPolicy) {
  struct Case {
    const char* due;
    float prime_target;
    int16_t policy;
    double factor;  // of the long yield
  };
  const Case cases[] = {
      {"2036@03.00", 4.0f, 1, 0.88 * 0.39},  // more than three years: the rate-level factor
      {"2034@03.00", 4.0f, 1, 0.83},         // three years: none
      {"2033@03.00", 4.0f, 1, 0.91},
      {"2032@03.00", 4.0f, 1, 0.95},
      {"2038@03.00", 4.0f, 1, 0.90 * 0.39},
      {"2041@03.00", 4.0f, 1, 0.95 * 0.39},
      {"2036@03.00", 7.0f, 1, 0.88 * 0.93},
      {"2036@03.00", 16.0f, 1, 0.88 * 1.10},
      {"2034@03.00", 4.0f, 0, 0.83 * 0.9},
      {"2034@03.00", 4.0f, 2, 0.83 * 1.1},
      {"2034@03.00", 4.0f, -1, 0.83},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.due) + " " + std::to_string(c.prime_target) + " " +
                 std::to_string(c.policy));
    g.ShortBondDue = c.due;
    g.PrimeTarget = c.prime_target;
    g.MonetaryState = c.policy;
    TreasBondPrice(g);
    EXPECT_NEAR(g.ShortBondYield, g.LongBondYield * c.factor, 1e-5);
  }
}

TEST_F(TreasuryTest, ShortBondIsParInItsLastQuarterLateInThePass) {
  g.ShortBondDue = "2032@03.00";
  g.COCNT = 1401;
  g.Quarter = 3;
  TreasBondPrice(g);
  EXPECT_NE(g.ShortBondPrice, 100);
  g.Quarter = 4;
  TreasBondPrice(g);
  EXPECT_EQ(g.ShortBondPrice, 100);
  EXPECT_FLOAT_EQ(g.ShortBondYield, 3);
}

constexpr int N = 300;

class CorporateBondTest : public MarketTest {
 protected:
  CorporateBondTest() {
    g.CurrencyLocked = 1;
    g.NoGame = "N";
    g.ExchRate = 1;
    g.Year = 2031;
    g.Quarter = 1;
    g.COCNT = 100;
    g.PrimeRate = g.PrimeTarget = 6;
    Activate(N, 5);
    g.JBOS(N) = 500;
    g.BCOUP(N) = "2036@06.00";
    Rated("A", 8, 6);
    g.TotalDebt = 1000;
    g.TotalAssets = 3000;
    g.NetWorth = 2000;
  }
  void Rated(const char* text, int code, float rate) {
    g.RatingText = text;
    g.CredRating(N) = code;
    g.LoanRate = rate;
  }
  void Price() { JunkBondPrice(g, N); }
  double Price(int n) { return g.BondPrice(n).ToDouble(); }
};

TEST_F(CorporateBondTest, PlainIssueAtTheWorkingYield) {
  Price();
  // Loan rate + 0.5, a term premium of 0.25 at five years, and a little noise.
  EXPECT_NEAR(g.YieldAux, 6.75, 0.04);
  EXPECT_NEAR(Price(N), Pv(g.YieldAux, 6, 10), 1e-3);
  EXPECT_EQ(g.BondFaceTotal, 500);
  EXPECT_EQ(g.LargestBondHolder, 0);

  g.IndNum(N) = 1;  // a bank pays a quarter point more
  g.BCOUP(N) = "2046@06.00";  // and fifteen years add two term premiums
  Price();
  EXPECT_NEAR(g.YieldAux, 7.25, 0.04);
  EXPECT_TRUE(errors.empty());
}

TEST_F(CorporateBondTest, NoIssueOrNothingToPrice) {
  g.JBOS(N) = 0;
  g.BondPrice(N) = 90;
  g.BondFaceTotal = 55;
  Price();
  EXPECT_EQ(g.BCOUP(N), "");
  EXPECT_EQ(Price(N), 0);
  EXPECT_EQ(g.BondFaceTotal, 0);

  struct Case {
    const char* what;
    int locked, st, entity;
  };
  for (const Case& c : {Case{"no game data", 0, 1, N}, {"inactive", 1, 2, N}, {"a player", 1, 1, 4}}) {
    SCOPED_TRACE(c.what);
    g.CurrencyLocked = c.locked;
    g.ST(c.entity) = c.st;
    g.JBOS(c.entity) = 0;
    g.BondPrice(c.entity) = 90;
    g.BCOUP(c.entity) = "2036@06.00";
    JunkBondPrice(g, c.entity);
    EXPECT_EQ(Price(c.entity), 90);
    EXPECT_EQ(g.BCOUP(c.entity), "2036@06.00");
  }
}

TEST_F(CorporateBondTest, MaturityThisYearAndPast) {
  struct Case {
    const char* what;
    const char* bcoup;
    int rating, cocnt;
    double coupon, half_years;  // 0 half-years: paid at par
  };
  const Case cases[] = {
      {"due this year before the issuer's turn", "2031@07.00", 3, 100, 7, 0},
      {"rated C: priced instead", "2031@07.00", 2, 100, 7, 0.5},
      {"after the issuer's turn", "2031@07.00", 3, 400, 7, 2 * 0.75},
      {"past its maturity", "2029@07.00", 5, 100, 7, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.BCOUP(N) = c.bcoup;
    g.CredRating(N) = c.rating;
    g.COCNT = c.cocnt;
    Price();
    if (c.half_years == 0) {
      EXPECT_EQ(Price(N), 100);
      EXPECT_EQ(g.YieldAux, 7);
    } else {
      EXPECT_NEAR(Price(N), Pv(g.YieldAux, c.coupon, c.half_years), 1e-3);
    }
  }
}

TEST_F(CorporateBondTest, PremiumAbove106AndAHalfIsCapped) {
  struct Case {
    const char* bcoup;
    double cap_low;
  };
  // Five years: the cap is 106 to 107; fifteen years: 111 to 112.
  for (const Case& c : {Case{"2036@15.00", 106}, {"2046@15.00", 111}}) {
    SCOPED_TRACE(c.bcoup);
    g.BCOUP(N) = c.bcoup;
    Rated("AAA", 10, 3);
    Price();
    const double n = 2 * (ReadBondTerms(c.bcoup).maturity - 2031);
    EXPECT_LE(Price(N), c.cap_low + 1);
    EXPECT_NEAR(Price(N), Pv(g.YieldAux, 15, n), 1e-3);
    EXPECT_GT(Pv(g.YieldAux - 0.1, 15, n), c.cap_low);  // one step less was still above
  }
}

TEST_F(CorporateBondTest, DefaultedIssueNearMaturity) {
  g.BCOUP(N) = "2033@10.00";  // four half-years
  Rated("D", 1, 11);
  Price();
  EXPECT_EQ(g.YieldAux, 31);  // 25 over the prime target
  EXPECT_GE(Price(N), 67);
  EXPECT_LT(Price(N), 70);
}

TEST_F(CorporateBondTest, DefaultedIssueByItsShareOfTheDebt) {
  // W lies in [4, 5): (2031 + 1 + 300) MOD 8 is 4.
  struct Case {
    const char* what;
    int jbos;
    double assets, proj_earn, net_worth, cash;
    double low, high;
  };
  const Case cases[] = {
      {"80 % of the debt", 800, 700, 0, -100, 0, 54, 55},
      {"50 % of the debt", 500, 700, 0, -100, 0, 31, 32},
      {"4 % of the debt", 40, 700, 0, -100, 0, 9, 10},
      {"assets above 0.9 of the debt", 500, 930, 0, -100, 0, 36, 37},
      {"and a low price", 40, 930, 0, -100, 0, 22, 23},
      {"assets above 0.94 of the debt", 500, 960, 0, -100, 0, 43, 44},
      {"earnings projected", 500, 850, 1, -100, 0, 36, 37},
      {"deeply negative net worth", 500, 700, 0, -300, 0, 18.6, 19.2},
      {"overdrawn cash", 500, 700, 0, -100, -700, 4, 5.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.BCOUP(N) = "2041@05.00";
    Rated("D", 1, 11);
    g.JBOS(N) = c.jbos;
    g.TotalDebt = 1000;
    g.TotalAssets = c.assets;
    g.ProjEarn(N) = c.proj_earn;
    g.NetWorth = c.net_worth;
    g.Cash(N) = c.cash;
    Price();
    EXPECT_GE(Price(N), c.low);
    EXPECT_LT(Price(N), c.high);
  }
}

TEST_F(CorporateBondTest, InsolventIssuerYieldsFarMore) {
  g.BCOUP(N) = "2041@05.00";
  Rated("D", 0, 11);
  g.TotalAssets = 500;
  Price();
  EXPECT_EQ(g.YieldAux, 161);
}

TEST_F(CorporateBondTest, NearMaturityCIssueIsMarkedDown) {
  g.BCOUP(N) = "2032@08.00";  // two half-years
  Rated("C", 2, 6);
  Price();
  EXPECT_LE(Price(N), 86);  // 88 + 300 MOD 5 - 2
  EXPECT_NEAR(Price(N), Pv(g.YieldAux, 8, 2), 1e-3);
  EXPECT_GT(Pv(g.YieldAux - 0.2, 8, 2), 86);
}

TEST_F(CorporateBondTest, ConvertibleWorthMoreTakesItsValueAndASearchedYield) {
  g.BCOUP(N) = "2036cv|100.00|@08.00";
  g.MktValue(N) = 110;
  g.Shares(N) = 10;
  Price();
  const double straight = Pv(6.75, 8, 10);
  EXPECT_GT(Price(N), straight + 15);
  EXPECT_NEAR(Pv(g.YieldAux, 8, 10), Price(N), 0.3);
}

TEST_F(CorporateBondTest, ConvertibleWorthLessKeepsTheStraightPrice) {
  g.Quarter = 2;
  g.BCOUP(N) = "2032cv|100.00|@08.00";
  g.MktValue(N) = 40;  // far below conversion, close to maturity
  Price();
  EXPECT_NEAR(Price(N), Pv(g.YieldAux, 8, 2 * 0.75), 1e-3);
}

TEST_F(CorporateBondTest, ConvertibleFarInTheMoneyYieldsNothing) {
  g.BCOUP(N) = "2036cv|100.00|@04.00";
  g.MktValue(N) = 150;
  Price();
  EXPECT_GE(Price(N), 151.5);
  EXPECT_EQ(g.YieldAux, 0);
}

// A company worth far more than its conversion level times ten thousand
// (its share at the top of a price, in an old file) would price its
// convertible past the top of a bond's price: the price stops there, and
// just below, it is the convertible's value.
TEST_F(CorporateBondTest, ConvertibleFarPastATopPriceIsHeldAtIt) {
  g.BCOUP(N) = "2036cv|100.00|@04.00";
  g.MktValue(N) = 2'700'000;
  Price();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(Price(N), 1'000'000);
  g.MktValue(N) = 900'000;
  Price();
  EXPECT_GT(Price(N), 900'000);
  EXPECT_LT(Price(N), 1'000'000);
}

// A low-coupon convertible of a bank that borrows almost for nothing, while
// the prime rate lags far below its target: the search for its yield starts
// below 0, where it would run away; the yield is 0 instead.
TEST_F(CorporateBondTest, ConvertibleWhoseYieldSearchStartsBelowZeroYieldsNothing) {
  g.IndNum(N) = 1;
  g.Quarter = 4;
  g.PrimeRate = 4;
  Rated("AA", 9, 0.5);
  g.BCOUP(N) = "2044cv|239.29|@00.75";
  g.MktValue(N) = 210;
  g.Shares(N) = 1;
  Price();
  EXPECT_TRUE(errors.empty());
  EXPECT_GT(Price(N), 100);
  EXPECT_EQ(g.YieldAux, 0);
}

TEST_F(CorporateBondTest, InstitutionalHoldingsReduceTheFaceInPublicHands) {
  struct Holding {
    int holder, slot;
    int64_t face;
    int count;
  };
  const Holding holdings[] = {
      {20, 3, 200, 3}, {100, 1, 300, 1}, {1582, 2, 100, 2}, {1583, 1, 50, 1},
      {5, 1, 400, 1},    // a player
      {131, 1, 100, 1},  // a company
      {21, 1, 900, 0},   // a bank whose count says it holds nothing
  };
  for (const Holding& h : holdings) {
    g.BondHoldIssuer(h.slot, h.holder) = N;
    g.BondHoldFace(h.slot, h.holder) = h.face;
    g.BondHoldIssuer(0, h.holder) = h.count;
  }
  g.JBOS(N) = 1000;
  Price();
  EXPECT_EQ(g.BondFaceTotal, 350);
  EXPECT_EQ(g.LargestBondHolder, 100);
  EXPECT_EQ(g.JBOS(N), 1000);

  g.BondHoldFace(1, 100) = 1000;  // more than the issue
  Price();
  EXPECT_EQ(g.BondFaceTotal, -350);
  EXPECT_EQ(g.JBOS(N), 1001);
}

class ConversionTest : public CorporateBondTest {
 protected:
  double Value(double p0) { return ConvBondValue(g, N, Currency(p0)).ToDouble(); }
};

TEST_F(ConversionTest, ValueByParity) {
  g.Shares(N) = 10;
  struct Case {
    const char* bcoup;
    double value, p0, low, high;
  };
  const Case cases[] = {
      {"2036@08.00", 150, 90, 90, 90},  // not convertible
      {"2036cv|100.00|@08.00", 150, 0, 151.5, 152.5},
      {"2036cv|100.00|@08.00", 130, 0, 133, 133},
      {"2036cv|100.00|@08.00", 115, 0, 121, 121},
      {"2036cv|100.00|@08.00", 105, 0, 113, 116},
      {"2036cv|100.00|@08.00", 97, 0, 108, 110.5},
      {"2036cv|100.00|@08.00", 92, 0, 105.5, 108},
      {"2036cv|100.00|@08.00", 80, 0, 96, 98},
      {"2036cv|100.00|@08.00", 130, 120, 137, 137},      // the straight price plus 17 is higher
      {"2032cv|100.00|@08.00", 130, 0, 132.4, 132.4},    // a year left: premium x 4/5
      {"2031cv|100.00|@08.00", 130, 0, 130.03, 130.03},  // due this year: 1 % of it
      {"2032cv|100.00|@08.00", 50, 90, 93, 94.5},        // near maturity, out of the money
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bcoup) + " " + std::to_string(c.value));
    g.BCOUP(N) = c.bcoup;
    g.MktValue(N) = c.value;
    const double v = Value(c.p0);
    EXPECT_GE(v, c.low - 1e-9);
    EXPECT_LE(v, c.high + 1e-9);
  }
}

}  // namespace
}  // namespace tess::testing::bond_prices_test
