#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/tick/quarter_blocks.h"
#include "market/valuation.h"
#include "tests/engine/books_fixture.h"
#include "text/numbers.h"
#include "text/single.h"

namespace tess::testing::security_issues_test {
namespace {

// Company 500 (industry 7) in an easy market: cheap money, growth, a
// market level of 1 and room for large bond issues.
class IssueTest : public BooksTest {
 protected:
  IssueTest() {
    g.PrimeTarget = 4;
    g.GDPRate = 3;
    g.MarketLevel = 1;
    g.MaxBondIssue = 1000000;
    Issuer(500, 7, "SEVN");
  }

  void Issuer(int32_t n, int32_t industry, const std::string& sym) {
    Corp(n, industry, sym, 10);
    g.CredRating(n) = 8;
    g.PL3(n) = 50;
    g.WorkingCapital(n) = 1000;
    g.Cash(n) = 100;
  }

  // The block on n's tick; a bond issue reads the valuation that the
  // corporate moves left.
  TickContext Run(int32_t n, int32_t needs_capital, const std::string& rating_text = "A") {
    TickContext t = Ctx(n);
    t.NeedsCapital = needs_capital;
    t.RatingTextCopy = rating_text;
    SecurityIssueBlock(g, t);
    return t;
  }

  // The percentage of new stock issued, read off the share count.
  int32_t IssuedPct(int32_t n, double shares_before) const {
    return ToInt32(100 * (g.Shares(n) / shares_before - 1));
  }

  // A second look in quarter 2 decides on a bond issue for a company rated
  // "A" while money is cheap; with bonds outstanding that becomes stock.
  void SecondLookInQuarterTwo() {
    g.Quarter = 2;
    g.Seed = 108;  // 109: MOD 51 = 7, MOD 7 = 4
  }
};

// ---- Stock issues ----

TEST_F(IssueTest, TheStockIssueIsFiveToFifteenPercentAndHalfAsMuchAgainForUtilities) {
  std::set<int32_t> seen_plain, seen_utility;
  for (int32_t ind : {7, 69}) {
    for (int run = 0; run < 40; ++run) {
      g.rng.Seed(100 + run);
      Issuer(500, ind, "SEVN");
      g.JBOS(500) = 100;
      g.Shares(500) = 1;
      for (long k = 1; k <= 10; ++k) g.RecentIssuer(k) = 0;
      SecondLookInQuarterTwo();
      Run(500, 0);
      const int32_t pct = IssuedPct(500, 1);
      ASSERT_GT(pct, 0) << ind << " run " << run;
      (ind == 7 ? seen_plain : seen_utility).insert(pct);
    }
  }
  std::set<int32_t> utility_sizes;
  for (int32_t k = 5; k <= 15; ++k) utility_sizes.insert(ToInt32(1.5_sgl * k));
  for (int32_t pct : seen_plain) EXPECT_TRUE(pct >= 5 && pct <= 15) << pct;
  for (int32_t pct : seen_utility) EXPECT_TRUE(utility_sizes.count(pct) == 1) << pct;
  EXPECT_GT(*seen_utility.rbegin(), 15);
}

TEST_F(IssueTest, MarketAndCompanyTestsDropTheStockIssue) {
  const struct {
    const char* why;
    float prime, gdp, level;
    double value, pl3, cash;
    bool recent;
  } cases[] = {
      {"dear money", 9, 3, 1, 10, 50, 100, false},
      {"no growth", 4, 0, 1, 10, 50, 100, false},
      {"below 50 x ExchRate", 4, 3, 1, 3, 50, 100, false},
      {"above 25,000 x ExchRate", 4, 3, 1, 6000, 50, 100, false},
      {"weak market", 4, 3, 0.7f, 10, 50, 100, false},
      {"no profit record", 4, 3, 1, 10, 0, 100, false},
      {"cash above 0.7 x working capital", 4, 3, 1, 10, 50, 800, false},
      {"a recent issuer", 4, 3, 1, 10, 50, 100, true},
  };
  for (const auto& c : cases) {
    Issuer(500, 7, "SEVN");
    g.JBOS(500) = 100;
    g.PrimeTarget = c.prime;
    g.GDPRate = c.gdp;
    g.MarketLevel = c.level;
    g.MktValue(500) = c.value;
    g.PL3(500) = c.pl3;
    g.Cash(500) = c.cash;
    for (long k = 1; k <= 10; ++k) g.RecentIssuer(k) = 0;
    if (c.recent) g.RecentIssuer(4) = 500;
    SecondLookInQuarterTwo();
    Run(500, 0);
    EXPECT_EQ(g.Shares(500), 1) << c.why;
    EXPECT_EQ(g.RecentIssuer(1), 0) << c.why;
  }
}

TEST_F(IssueTest, TheIssuerTakesTheEmptyPlaceAmongTheRecentIssuers) {
  for (long k = 1; k <= 10; ++k) g.RecentIssuer(k) = k == 6 ? 0 : 900 + k;
  g.JBOS(500) = 100;
  SecondLookInQuarterTwo();
  Run(500, 0);
  EXPECT_GT(g.Shares(500), 1);
  EXPECT_EQ(g.RecentIssuer(6), 500);
  EXPECT_EQ(g.RecentIssuer(5), 905);
}

// A bank with bonds outstanding that needs capital issues stock, and takes
// the money in as deposits as well.
TEST_F(IssueTest, ABankNeedingCapitalIssuesStockIntoItsDeposits) {
  Issuer(20, 1, "BANK");
  g.MktValue(20) = 100;
  g.JBOS(20) = 300;
  // Capital of 500, below 8 % of deposits: a bank with more sells no stock.
  g.CDs(20) = 10000;
  g.DemandDeposits(20) = 5000;
  g.ConsumerLoans(20) = 15800;
  g.Cash(20) = 0;
  const TickContext t = Run(20, 1);
  const int32_t k = IssuedPct(20, 1);
  ASSERT_TRUE(k >= 5 && k <= 15) << k;
  const double a = k * 100.0;
  EXPECT_NEAR(g.CDs(20), 10000 + 0.8_sgl * a, 1e-6);
  EXPECT_NEAR(g.DemandDeposits(20), 5000 + 0.2_sgl * a, 1e-6);
  EXPECT_NEAR(g.Cash(20), 2 * a, 1e-6);  // the deposits and the offering's proceeds
  EXPECT_EQ(g.JBOS(20), 300);
  EXPECT_EQ(t.TotalAssetsCopy, g.TotalAssets);
}

// Above 30,000 x ExchRate an insurer's issue is cut to 5 %: with a market
// value of 4,000, sizes of 8 % and more become 5 %.
TEST_F(IssueTest, AVeryLargeBankOrInsurerIssueIsCutToFivePercent) {
  int cut = 0;
  for (int run = 0; run < 12; ++run) {
    g.rng.Seed(200 + run);
    Issuer(90, 2, "INSR");
    g.MktValue(90) = 4000;
    g.JBOS(90) = 300;
    for (long k = 1; k <= 10; ++k) g.RecentIssuer(k) = 0;
    Run(90, 1);
    const int32_t k = IssuedPct(90, 1);
    EXPECT_TRUE(k >= 5 && k <= 7) << k;
    if (k == 5) ++cut;
  }
  EXPECT_GT(cut, 4);
}

// ---- Bond issues ----

// The issue is sized on net worth (a share that falls for large balance
// sheets), doubled below 5,000 for banks, insurers and industries 69..71,
// and for other industries only when capital is needed.
TEST_F(IssueTest, TheBondIssueIsSizedOnNetWorth) {
  const struct {
    const char* what;
    int32_t industry, needs;
    double workcap, loan;
    double share;
    bool doubled;
  } cases[] = {
      {"needs capital", 7, 1, 3000, 0, 0.35_sgl, true},
      {"second look", 7, 0, 3000, 0, 0.35_sgl, false},
      {"holding company", 70, 0, 3000, 2500, 0.35_sgl, true},
      {"above 200,000 of assets", 7, 1, 260000, 200000, 0.2_sgl, false},
      {"above 500,000 of assets", 7, 1, 560000, 400000, 0.1_sgl, false},
  };
  int straight = 0;
  for (const auto& c : cases) {
    g.rng.Seed(3);
    Issuer(500, c.industry, "SEVN");
    g.JBOS(500) = 0;
    g.BCOUP(500).clear();
    g.WorkingCapital(500) = c.workcap;
    g.Loan(500) = c.loan;
    g.BA(500) = 11;
    g.Cash(500) = c.industry == 70 ? 100 : 0;
    if (c.needs == 0 && c.industry == 7) SecondLookInQuarterTwo();
    if (c.industry == 70) g.Seed = 2;
    CorpInfoItems(g, 500);
    ASSERT_GE(g.CredRating(500), 3) << c.what;
    ASSERT_LE(g.CredRating(500), c.industry == 70 ? 7 : 10) << c.what;
    double s = c.share * g.NetWorth;
    if (c.doubled) s *= 2;
    const int64_t face = 100 * ToInt64(0.01_sgl * s);
    Run(500, c.needs);
    if (g.BCOUP(500).find("cv") != std::string::npos) continue;  // a convertible is sized apart
    EXPECT_EQ(g.JBOS(500), face) << c.what << " net worth " << g.NetWorth;
    ++straight;
  }
  EXPECT_GE(straight, 4);
}

TEST_F(IssueTest, TheBondMarketRefusesDearMoneyAndTheSingleScreenEditionSooner) {
  const struct {
    int32_t edition;
    float prime;
    bool issued;
  } cases[] = {{0, 8.6f, true}, {1, 8.6f, false}, {0, 11.6f, false}, {1, 5.9f, true}};
  for (const auto& c : cases) {
    g.rng.Seed(5);
    Issuer(500, 7, "SEVN");
    g.JBOS(500) = 0;
    g.WorkingCapital(500) = 3000;
    g.SingleScreen = c.edition;
    g.PrimeTarget = c.prime;
    CorpInfoItems(g, 500);
    Run(500, 1);
    EXPECT_EQ(g.JBOS(500) > 0, c.issued) << c.edition << " " << c.prime;
  }
}

// ---- Private placement ----

class PlacementTest : public IssueTest {
 protected:
  PlacementTest() {
    for (int32_t b = 11; b <= 130; ++b) {
      Corp(b, b <= 85 ? 1 : 2, "B" + std::to_string(b));
      g.Cash(b) = 100000;
    }
    Issuer(500, 7, "SEVN");
    g.WorkingCapital(500) = 20000;
    g.Cash(500) = 0;
  }
  struct Taken {
    int32_t holder = 0, slot = 0;
    int64_t face = 0;
  };
  std::vector<Taken> Holders(int32_t lo, int32_t hi) const {
    std::vector<Taken> out;
    for (int32_t b = lo; b <= hi; ++b)
      for (int32_t k = 1; k <= 15; ++k)
        if (g.BondHoldIssuer(k, b) == 500) out.push_back({b, k, g.BondHoldFace(k, b)});
    return out;
  }
};

TEST_F(PlacementTest, ABankAndAnInsurerTakePartOfAnInvestmentGradeIssue) {
  CorpInfoItems(g, 500);
  Run(500, 1);
  const double p = 0.2_sgl * g.JBOS(500);
  ASSERT_GE(p, 150);
  ASSERT_GT(g.CredRating(500), 6);
  const auto banks = Holders(11, 85), insurers = Holders(86, 130);
  ASSERT_EQ(banks.size(), 1u);
  ASSERT_EQ(insurers.size(), 1u);
  for (const Taken& t : {banks[0], insurers[0]}) {
    EXPECT_GE(static_cast<double>(t.face), std::floor(0.8_sgl * p)) << t.holder;
    EXPECT_LE(static_cast<double>(t.face), std::ceil(1.3_sgl * p)) << t.holder;
    EXPECT_EQ(static_cast<double>(g.BondHoldCost(t.slot, t.holder)), static_cast<double>(t.face));
    EXPECT_EQ(g.Cash(t.holder), 100000 - static_cast<double>(t.face));
    EXPECT_EQ(g.BondHoldIssuer(0, t.holder), 1);
  }
}

TEST_F(PlacementTest, AHolderWithEveryBondSlotTakenGetsNothing) {
  for (int32_t b = 11; b <= 130; ++b) {
    for (int32_t k = 1; k <= 15; ++k) g.BondHoldIssuer(k, b) = 1000 + k;
    g.BondHoldIssuer(0, b) = 15;
  }
  CorpInfoItems(g, 500);
  Run(500, 1);
  ASSERT_GT(g.JBOS(500), 0);
  for (int32_t b = 11; b <= 130; ++b) {
    ASSERT_EQ(g.BondHoldIssuer(0, b), 15) << b;
    ASSERT_EQ(g.Cash(b), 100000) << b;
  }
}

TEST_F(PlacementTest, AnInsurerShortOfCashIsPassedForASecondDraw) {
  for (int32_t b = 11; b <= 85; ++b) g.Cash(b) = 0;  // no bank can take its part
  for (int32_t b = 86; b <= 130; ++b) g.Cash(b) = b % 2 == 0 ? 100000 : 0;
  int placed = 0;
  for (int run = 0; run < 12; ++run) {
    g.rng.Seed(40 + run);
    Issuer(500, 7, "SEVN");
    g.JBOS(500) = 0;
    g.BCOUP(500).clear();
    g.WorkingCapital(500) = 20000;
    g.Cash(500) = 0;
    for (int32_t b = 86; b <= 130; ++b)
      for (int32_t k = 0; k <= 15; ++k) g.BondHoldIssuer(k, b) = 0;
    CorpInfoItems(g, 500);
    Run(500, 1);
    ASSERT_TRUE(Holders(11, 85).empty());
    for (const Taken& t : Holders(86, 130)) {
      EXPECT_EQ(t.holder % 2, 0) << t.holder;
      ++placed;
    }
  }
  EXPECT_GT(placed, 6);  // a second draw finds cash three times in four
}

}  // namespace
}  // namespace tess::testing::security_issues_test
