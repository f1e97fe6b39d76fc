// Computer players' turns played by strategy: who waits, who rests, what each
// strategy buys and sells, and the rebalancing of stocks against the other
// assets.
#include "trading/auto_play.h"

#include "trading/auto_turn.h"
#include "trading/bonds.h"
#include "tests/trading/desk_fixture.h"

namespace tess::testing::auto_strategies_test {
namespace {

// The desk's world with its first player played by the computer, at the
// lowest difficulty (no income tax), at the top trading level (so that no
// promotion lends it money).
struct ComputerWorld : TradingWorld {
  ComputerWorld() {
    g.IsComputer(P) = 1;
    g.TradingLevel(P) = 1000;
    g.Difficulty = 1;
    g.Seed = 0;
  }
  void Play(int32_t strategy) {
    g.Strategy(P) = strategy;
    g.PLAYER = P;
    AutoPlay(g);
  }
  // A company of `industry` priced 50.00 that the industry picks accept.
  void Pickable(int32_t n, int32_t industry) {
    Company(n, "Co " + std::to_string(n), "C" + std::to_string(n));
    g.IndNum(n) = industry;
    g.WorkingCapital(n) = 2000;
    g.MgmtQuality(n) = 5;
  }
  void Fund(int32_t n, double price) {
    Activate(n, 71);
    g.Sym(n) = "F" + std::to_string(n);
    g.Owner(n) = n;
    g.Shares(n) = 1;
    g.MktValue(n) = price;
  }
  bool Holds(int32_t c) const {
    for (int k = 1; k <= 15; ++k)
      if (g.HoldCorp(k, P) == c) return true;
    return false;
  }
};

class StrategyTest : public ::testing::Test, public ComputerWorld {};

TEST_F(StrategyTest, SomeStrategiesSitOutTheFirstQuarter) {
  struct Case {
    int32_t strategy;
    bool trades;
  };
  const Case cases[] = {{1, false}, {2, false}, {3, false}, {12, false}, {4, true}};
  for (const Case& c : cases) {
    ComputerWorld w;
    w.g.StartYear = w.g.Year = 2030;
    w.g.Quarter = 1;
    w.Pickable(402, 17);  // the ten-industry list starts with 17
    w.Pickable(403, 4);   // the five-industry list with 4
    w.g.Loan(P) = 500;
    w.Play(c.strategy);
    EXPECT_EQ(w.g.HoldCorp(0, P) > 0, c.trades) << c.strategy;
    EXPECT_EQ(w.g.Loan(P), 0) << c.strategy;  // the turn finishes, repaying the loan
    w.ExpectNoErrors();
  }
}

TEST_F(StrategyTest, TheRichLeaderMostlyRests) {
  struct Case {
    const char* what;
    double cash;
    uint32_t seed;
    bool trades;
  };
  const Case cases[] = {
      {"worth exactly 10,000,000 trades", 10000000, 7, true},
      {"richer leader rests on most draws", 10000001, 7, false},
      {"and trades on a tenth of them", 10000001, 43, true},
  };
  for (const Case& c : cases) {
    ComputerWorld w;
    w.g.rng.Seed(c.seed);
    w.Pickable(402, 17);
    w.g.Cash(P) = c.cash;
    w.Play(4);
    EXPECT_EQ(w.Holds(402), c.trades) << c.what;
    w.ExpectNoErrors();
  }
}

TEST_F(StrategyTest, AnErrorInABlockIsReportedOnceAndEndsTheTurn) {
  for (int32_t f = 1581; f <= 1600; ++f) Fund(f, 10);
  for (int32_t f = 1581; f <= 1600; ++f) g.Shares(f) = 0;  // no price to buy at
  g.Loan(P) = 500;
  errors.Expect("AutoPlay");
  Play(6);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "AutoPlay");
  EXPECT_EQ(errors[0].diagnostic, "Strategy(N) = 6");
  EXPECT_EQ(errors[0].entity, P);
  EXPECT_EQ(g.Loan(P), 500);  // ended at once, without the finish
}

TEST_F(StrategyTest, FiveIndustryListWaitsForTheFirstYearsFourthQuarter) {
  struct Case {
    int32_t quarter;
    bool buys;
  };
  for (const Case c : {Case{2, false}, Case{4, true}}) {
    ComputerWorld w;
    w.g.StartYear = w.g.Year = 2030;
    w.g.Quarter = c.quarter;
    w.Pickable(402, 14);
    w.Hold(P, 1, C, 10, 500);
    w.Play(2);
    EXPECT_EQ(w.Holds(402), c.buys) << c.quarter;
  }
}

TEST_F(StrategyTest, TenIndustryListLooksAtIndustry29AfterNineHoldings) {
  for (int k = 1; k <= 9; ++k) {
    Pickable(500 + k, 40);
    Hold(P, k, 500 + k, 10, 500);
  }
  Pickable(402, 29);
  Play(4);
  EXPECT_TRUE(Holds(402));
  EXPECT_EQ(g.HoldShares(10, P), 120);  // 6,000 at 50.00
  ExpectNoErrors();
}

TEST_F(StrategyTest, TenIndustryListRebalancesAtTenHoldings) {
  g.Cash(P) = 1000;
  for (int k = 1; k <= 10; ++k) {
    Pickable(500 + k, 40);
    Hold(P, k, 500 + k, 1000, 50000);
  }
  Play(4);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(g.HoldShares(k, P), 800) << k;  // a fifth sold
  ExpectNoErrors();
}

TEST_F(StrategyTest, IndustryGiantsBuysUpToThreeLargestCompanies) {
  Pickable(411, 4);
  Pickable(412, 14);
  Pickable(413, 24);
  Pickable(414, 10);
  Pickable(421, 4);
  g.WorkingCapital(421) = 1000;  // smaller than 411
  Play(7);
  EXPECT_EQ(g.HoldCorp(0, P), 3);
  for (int c : {411, 412, 413}) EXPECT_TRUE(Holds(c)) << c;
  EXPECT_EQ(g.HoldShares(1, P), 200);  // 10,000 at 50.00
  EXPECT_EQ(g.Cash(P), 100000 - 3 * 10010);
  ExpectNoErrors();
}

TEST_F(StrategyTest, OilStrategyTrimsItsHoldingWhenOilIsDear) {
  struct Case {
    float oil;
    int64_t left;
  };
  for (const Case c : {Case{1.5f, 800}, Case{1.3f, 900}, Case{1.0f, 1000}}) {
    ComputerWorld w;
    w.g.OilPrice = c.oil;
    w.Hold(P, 1, C, 1000, 40000);
    w.Play(9);
    EXPECT_EQ(w.g.HoldShares(1, P), c.left) << c.oil;
  }
}

TEST_F(StrategyTest, CorporateBondsAtVeryLowRatesSellAtMostThreeAndKeepConvertibles) {
  g.PrimeTarget = 3.9f;
  g.JBOS(C) = 0;
  for (int k = 1; k <= 5; ++k) {
    const int32_t issuer = 600 + k;
    Pickable(issuer, 40);
    g.JBOS(issuer) = 100;
    g.BCOUP(issuer) = "2040@06.00";
    g.BondHoldIssuer(k, P) = issuer;
    g.BondHoldFace(k, P) = 20;
    g.BondHoldCost(k, P) = 20000;
  }
  g.BondHoldIssuer(0, P) = 5;
  g.BCOUP(601) = "2040@06.00 cv|600";  // converts at 600, under twice the value of 500
  Play(10);
  EXPECT_EQ(g.BondHoldFace(1, P), 20);
  EXPECT_EQ(g.BondHoldFace(2, P), 20);
  for (int k = 3; k <= 5; ++k) EXPECT_EQ(g.BondHoldFace(k, P), 0) << k;
  // Each sold at its market price less 1 % and the 50 commission, with the
  // interest accrued.
  double proceeds = 0;
  for (int32_t issuer = 603; issuer <= 605; ++issuer)
    proceeds += 20 * g.BondPrice(issuer).ToDouble() * 9.9 - 50 + BondAccruedInterest(g, 20, issuer);
  EXPECT_NEAR(g.Cash(P), 100000 + proceeds, 1e-6);
  EXPECT_GT(proceeds, 3 * 15000);

  // A convertible worth converting in the last slot stays, and nothing else
  // is looked at.
  ComputerWorld w;
  w.g.PrimeTarget = 3.9f;
  w.Pickable(601, 40);
  w.g.JBOS(601) = 100;
  w.g.BCOUP(601) = "2040@06.00 cv|600";
  w.g.BondHoldIssuer(0, P) = 1;
  w.g.BondHoldIssuer(1, P) = 601;
  w.g.BondHoldFace(1, P) = 20;
  w.Play(10);
  EXPECT_EQ(w.g.BondHoldFace(1, P), 20);
}

TEST_F(StrategyTest, TrustsStayWhileTheirMetalIsCheap) {
  Fund(1580, 20);
  Hold(P, 1, 1580, 1000, 20000);
  g.SilverPrice = 10;
  Pickable(402, 40);  // a leader it could have bought
  Play(12);
  EXPECT_EQ(g.HoldShares(1, P), 1000);
  EXPECT_EQ(g.HoldCorp(0, P), 1);
  EXPECT_EQ(g.Cash(P), 100000);

  ComputerWorld w;
  w.Fund(1580, 20);
  w.Hold(P, 1, 1580, 1000, 20000);
  w.g.SilverPrice = 40;  // dear: the trust goes
  w.Play(12);
  EXPECT_FALSE(w.Holds(1580));
}

// A trust that has left the market (liquidated, no value left) is not
// bought however cheap its coin: the cheap coin's other trust is, or none,
// and the leaders are looked at instead.
TEST_F(StrategyTest, ATrustThatHasLeftIsNotBought) {
  Fund(1579, 20);
  Fund(1580, 20);
  g.ST(1580) = 2;
  g.MktValue(1580) = 0;
  g.SilverPrice = 10;  // the Ethereum trust's metal is cheap
  g.BitcoinPrice = 1000;  // and so is the Bitcoin trust's coin
  Play(12);
  ExpectNoErrors();
  EXPECT_FALSE(Holds(1580));
  EXPECT_TRUE(Holds(1579));

  ComputerWorld w;
  w.Fund(1579, 20);
  w.g.ST(1579) = 2;
  w.g.MktValue(1579) = 0;
  w.g.BitcoinPrice = 1000;
  w.g.SilverPrice = 40;
  w.g.EthereumPrice = 5000;  // only the gone trust is wanted
  w.Pickable(402, 40);
  w.Play(12);
  w.ExpectNoErrors();
  EXPECT_FALSE(w.Holds(1579));
}

// Stocks brought back toward half to seven-tenths of the player's assets.
TEST(AutoRebalanceTest, SellsOrBuysAFifthOrLeavesTheStocksAlone) {
  struct Case {
    const char* what;
    int64_t shares;  // of a stock at 50.00
    double cash;
    int64_t after;
    bool stamped;
  };
  const Case cases[] = {
      {"exactly half in stocks: nothing", 1000, 50000, 1000, false},
      {"exactly 80%: sells 15%", 1600, 20000, 1360, false},
      {"above 80%: sells 20%", 1700, 15000, 1360, false},
      {"below half: buys 20%", 800, 60000, 800 + 159, true},
  };
  for (const Case& c : cases) {
    ComputerWorld w;
    w.g.Cash(w.P) = c.cash;
    w.Hold(w.P, 1, w.C, c.shares, 50.0L * c.shares);
    autoplay::Turn t{w.g, w.P};
    EXPECT_EQ(autoplay::AutoRebalance(t), autoplay::TurnEnd::kBlockDone) << c.what;
    EXPECT_EQ(w.g.HoldShares(1, w.P), c.after) << c.what;
    EXPECT_EQ(w.g.AutoBuyStamp(w.P) != 0, c.stamped) << c.what;
    w.ExpectNoErrors();
  }
}

}  // namespace
}  // namespace tess::testing::auto_strategies_test

namespace tess::testing::auto_strategies_test {
namespace {

// Government bonds at the ask, with the interest accrued on the bond bought.
TEST(AutoBuyGovtBondsTest, BooksFaceCostAndTheAccruedInterestOfThatBond) {
  struct Case {
    const char* what;
    int32_t kind;
    double cash;
    int64_t face;  // bonds booked
    double paid;
  };
  // At tick 300 a fifth of a quarter's coupon has accrued: 4% a year on the
  // short bond (2.00 a bond), 5% on the long one (2.50).
  const Case cases[] = {
      {"short bond", 1, 100000, 40, 50 + 40000 + 80},
      {"long bond", 2, 100000, 40, 50 + 40000 + 100},
      {"cash short: nine-tenths", 1, 40000, 36, 50 + 36000 + 72},
      {"under 10,000 cash: none", 1, 9999, 0, 0},
  };
  for (const Case& c : cases) {
    ComputerWorld w;
    w.g.ShortBondPrice = w.g.LongBondPrice = 100;
    w.g.Cash(w.P) = c.cash;
    autoplay::Turn t{w.g, w.P};
    autoplay::AutoBuyGovtBonds(t, 40, c.kind);
    const int64_t face = c.kind == 1 ? w.g.ShortBondFace(w.P) : w.g.LongBondFace(w.P);
    EXPECT_EQ(face, c.face) << c.what;
    EXPECT_NEAR(w.g.Cash(w.P), c.cash - c.paid, 1e-6) << c.what;
    EXPECT_EQ(w.g.Headline, c.face > 0 ? "Ann buying government bonds" : "") << c.what;
  }
}

TEST(AutoPrepayTaxTest, PaysTheTaxNotYetPrepaidAsFarAsTheCashGoes) {
  struct Case {
    const char* what;
    int32_t difficulty;
    double cash;
    bool pays_all_cash;
  };
  const Case cases[] = {{"no income tax at difficulty 1", 1, 100, false}, {"cash below the tax", 3, 100, true}};
  for (const Case& c : cases) {
    ComputerWorld w;
    w.g.Difficulty = c.difficulty;
    w.g.IndivTaxRate = 30;
    w.g.XORD(w.P) = 100000;
    w.g.Cash(w.P) = c.cash;
    autoplay::AutoPrepayTax(autoplay::Turn{w.g, w.P});
    EXPECT_EQ(w.g.Cash(w.P), c.pays_all_cash ? 0 : c.cash) << c.what;
    EXPECT_EQ(static_cast<double>(w.g.TaxLossClaimed(w.P)), c.pays_all_cash ? c.cash : 0) << c.what;
  }
}

}  // namespace
}  // namespace tess::testing::auto_strategies_test
