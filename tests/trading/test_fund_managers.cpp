// The leveraged index funds, the bond funds with the government bond
// trades, cash parked in bond funds and the cryptocurrency trusts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/rng.h"
#include "market/valuation.h"
#include "tests/trading/fund_world.h"
#include "text/numbers.h"
#include "trading/bonds.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"
#include "trading/govt_bonds.h"
#include "trading/market_steps.h"
#include "trading/physical.h"

namespace tess::testing::fund_managers_test {
namespace {

// ---- Leveraged index funds ----

class LeverageTest : public FundWorld {
 protected:
  static constexpr int32_t kLong = 1584;
  static constexpr int32_t kInverse = 1585;

  LeverageTest() { g.COCNT = 105; }  // a tick of the step, early in the quarter

  void Leveraged(int32_t n, const std::string& name, double cash) {
    Fund(n, "LEV" + std::to_string(n - 1583), cash);
    g.CorpName(n) = name;
  }
  // The value of one index contract of the fund for delivery in June of
  // next year, as the ledger would value it.
  std::string IndexRecord(int32_t owner, double contracts) {
    const std::string one = "STOCKS|" + std::to_string(owner) + "|1|6|" + std::to_string(g.Year + 1);
    const double v = FuturesValue(g, one);
    const double price = text::Val(GetCommodPrice(g, "STOCKS", 6, g.Year + 1, 0));
    return Rec("STOCKS", owner, contracts, 6, g.Year + 1, std::fabs(contracts) * v, price);
  }
};

TEST_F(LeverageTest, EarlyInTheGameNothingIsAdjusted) {
  g.Year = g.StartYear;
  g.Quarter = 1;
  for (int32_t cocnt : {700, 800}) {
    SCOPED_TRACE(cocnt);
    g.COCNT = cocnt;
    Leveraged(kLong, "LEVERAGED INDEX SHARES", 0);
    g.ST(kLong) = 2;
    AdjustLeverage(g);
    EXPECT_EQ(g.ST(kLong), cocnt < 750 ? 2 : 1);
  }
}

TEST_F(LeverageTest, ARestartedSlotTakesTheAlternateName) {
  const struct {
    int32_t fund;
    std::string before, after;
  } cases[] = {
      {kLong, "LEVERAGED INDEX SHARES", "AGGRESSIVE GROWTH SHARES"},
      {kLong, "AGGRESSIVE GROWTH SHARES", "LEVERAGED INDEX SHARES"},
      {kInverse, "ULTRA-SHORT LEVERAGE FUND", "ULTRA-BEAR LEVERAGED FUND"},
      {kInverse, "ULTRA-BEAR LEVERAGED FUND", "ULTRA-SHORT LEVERAGE FUND"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    Leveraged(c.fund, c.before, 0);
    g.ST(c.fund) = 2;
    g.FundRestartQuarter = 0;
    AdjustLeverage(g);
    EXPECT_EQ(g.ST(c.fund), 1);
    EXPECT_EQ(g.CorpName(c.fund), c.after);
    EXPECT_GE(g.Cash(c.fund), 0);
    EXPECT_TRUE(Posted("A new ETF, " + c.after + ", has been started, symbol " + g.Sym(c.fund) + "."));
    g.ST(c.fund) = 0;
  }
}

// A fund without futures opens an index position: long for 1584, short
// for 1585, three to eight months out, and closes its other futures.
TEST_F(LeverageTest, TheFundsOpenIndexPositionsInTheirDirectionAndCloseOthers) {
  Leveraged(kLong, "LEVERAGED INDEX SHARES", 40000);
  Leveraged(kInverse, "ULTRA-SHORT LEVERAGE FUND", 40000);
  Records({Rec("OIL", kLong, 2, 6, g.Year + 1, 160, 0.8)});
  AdjustLeverage(g);
  for (int32_t f : {kLong, kInverse}) {
    SCOPED_TRACE(f);
    const std::vector<std::string> mine = FuturesOf(f);
    ASSERT_EQ(mine.size(), 1u);
    const futures::Record r = futures::Parse(mine[0]);
    EXPECT_EQ(r.name, "STOCKS");
    EXPECT_EQ(r.contracts > 0, f == kLong) << mine[0];
    EXPECT_GT(r.notional, 0);
  }
}

TEST_F(LeverageTest, AFundWithinTheBandIsLeftAlone) {
  Leveraged(kLong, "LEVERAGED INDEX SHARES", 40000);
  CorpInfoItems(g, kLong);
  const std::string one = "STOCKS|1584|1|6|" + std::to_string(g.Year + 1);
  const double contracts = std::round(3 * g.NetWorth / FuturesValue(g, one));
  Records({IndexRecord(kLong, contracts)});
  const std::string before = g.FuturesLedger(1);
  AdjustLeverage(g);
  EXPECT_EQ(FuturesOf(kLong), std::vector<std::string>{before});
}

// A fund rescued this year that sinks again closes its futures; the notice
// shows once in the year unless pop-ups are suppressed.
TEST_F(LeverageTest, AFundThatFailsAgainCeasesTradingWithOneNoticeAYear) {
  for (int32_t suppress : {0, 1}) {
    SCOPED_TRACE(suppress);
    g.LeverageNoticeYear = 0;
    g.SuppressPopupSetting = suppress;
    const size_t shown = hp.processes.Notices().size();
    for (int run = 0; run < 2; ++run) {
      Leveraged(kLong, "LEVERAGED INDEX SHARES", 3000);
      g.RecentIssuer(10) = kLong;
      g.SubsidSince(kLong) = g.Year;
      Records({IndexRecord(kLong, 2)});
      AdjustLeverage(g);
      EXPECT_TRUE(FuturesOf(kLong).empty());
      EXPECT_TRUE(Posted("LEV1 announces that it has ceased all futures trading operations."));
    }
    ASSERT_EQ(hp.processes.Notices().size(), shown + (suppress == 0 ? 1 : 0));
    if (suppress == 0) {
      EXPECT_EQ(hp.processes.Notices().back(),
                "LEV1 announces that it has ceased all futures trading operations, due to heavy losses, and the "
                "ETF may soon distribute any remaining assets to stockholders, if it is unable to raise "
                "sufficient new capital");
    }
    EXPECT_EQ(g.FundRestartQuarter, g.Quarter + 1);
  }
}

// ---- Government bonds ----

class BondFundTest : public FundWorld {
 protected:
  static constexpr int32_t kGov = 1581;

  BondFundTest() {
    g.LongBondPrice = 95;
    g.ShortBondPrice = 98;
    g.LongBondYield = 5;
    g.ShortBondYield = 4;
    g.COCNT = 525;
  }
};

TEST_F(BondFundTest, GovernmentBondTradesBookFaceCostInterestAndTheGain) {
  const struct {
    int32_t entity;
    int32_t industry;
  } cases[] = {{kGov, 71}, {500, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entity);
    Company(c.entity, c.industry, "HOLDR", 1000);
    g.LongBondFace(c.entity) = 0;
    g.LongBondCost(c.entity) = 0;
    g.PL(c.entity) = 0;
    g.XORD(c.entity) = 0;
    GovBondTrades(g, c.entity, 100, 1, 1);
    EXPECT_EQ(g.LongBondFace(c.entity), 100);
    EXPECT_NEAR(static_cast<double>(g.LongBondCost(c.entity)), 95, 1e-9);
    const double bought = BondAccruedInterest(g, 100, 1) * 0.001;
    EXPECT_NEAR(g.PL(c.entity), -bought, 1e-9);
    EXPECT_NEAR(g.Cash(c.entity), 1000 - 95 - bought, 1e-9);
    g.LongBondPrice = 105;
    GovBondTrades(g, c.entity, 150, 1, 2);  // more than held: nothing
    EXPECT_EQ(g.LongBondFace(c.entity), 100);
    GovBondTrades(g, c.entity, 50, 1, 2);
    const double sold = BondAccruedInterest(g, 50, 1) * 0.001;
    const double gain = 52.5 - 47.5;
    EXPECT_EQ(g.LongBondFace(c.entity), 50);
    EXPECT_NEAR(static_cast<double>(g.LongBondCost(c.entity)), 47.5, 1e-9);
    EXPECT_EQ(g.XORD(c.entity), c.industry == 71 ? 5 : 0);
    EXPECT_NEAR(g.PL(c.entity), -bought + sold + (c.industry == 71 ? 0 : gain), 1e-9);
    EXPECT_NEAR(g.Cash(c.entity), 1000 - 95 - bought + 52.5 + sold, 1e-9);
    g.LongBondPrice = 95;
  }
}

// The rate outlook decides the long bond: sold below 4, bought above 4.5,
// left alone between.
TEST_F(BondFundTest, TheGovernmentFundTradesTheLongBondOnlyOutsideTheMiddleBand) {
  const struct {
    double prime;
    int direction;
  } cases[] = {{3.5, -1}, {4.0, 0}, {4.3, 0}, {4.5, 0}, {6, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prime);
    g.PrimeTarget = c.prime;
    Fund(kGov, "GOVB", 3000);
    g.LongBondFace(kGov) = 10000;
    g.LongBondCost(kGov) = 9500;
    g.ShortBondFace(kGov) = 0;
    g.ShortBondCost(kGov) = 0;
    BondFundMgr(g);
    const int64_t face = g.LongBondFace(kGov);
    EXPECT_EQ(face > 10000 ? 1 : (face < 10000 ? -1 : 0), c.direction) << face;
  }
}

// Valuing the fund prices the bonds again: an easy money policy keeps the
// short yield below the long one, a tight one lifts it above.
TEST_F(BondFundTest, NearTheShortMaturityHalfTheShortBondsAreSoldWhenTheCurveRises) {
  const struct {
    int32_t monetary;
    bool rising;
    int64_t left;
  } cases[] = {{0, true, 5000}, {2, false, 9000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.monetary);
    g.PrimeTarget = 6;
    g.MonetaryState = c.monetary;
    g.ShortBondDue = std::to_string(g.Year + 1) + "@06.00";
    Fund(kGov, "GOVB", 0);
    g.ShortBondFace(kGov) = 10000;
    g.ShortBondCost(kGov) = 9800;
    g.LongBondFace(kGov) = 0;
    BondFundMgr(g);
    EXPECT_EQ(g.ShortBondYield < g.LongBondYield, c.rising);
    EXPECT_EQ(g.ShortBondFace(kGov), c.left);
  }
}

// ---- The corporate bond funds' issuer search ----

// Every slot from 11 to 1578 issues bonds that the searching fund would buy
// but for the rule under test, so the draw that buys shows which draws the
// rule turned away. The search draws issuer base + 11..1541, the base being
// the clock's seconds.
class IssuerSearchTest : public BondFundTest {
 protected:
  static constexpr int32_t kBase = 17;
  static constexpr int32_t kGrade = 1582;
  static constexpr int32_t kHighYield = 1583;

  IssuerSearchTest() {
    g.PrimeTarget = 5;
    g.CurrencyLocked = 1;  // bonds are priced only once the currency is set
    hp.clock.Set({2026, 1, 1, 9, 0, kBase, 0.0});
  }

  void Issuers(int32_t rating, bool convertible) {
    for (int32_t n = kFirstCorp; n <= kLastCompany; ++n) {
      if (n != kBank) Company(n, 10, "I" + std::to_string(n), 100, 50);
      g.JBOS(n) = 5000;
      g.BCOUP(n) = std::to_string(g.Year + 15) + (convertible ? "cv|1500.00|@05.00" : "@05.00");
      g.CredRating(n) = rating;
    }
  }
  // A fund of cash and, mostly, long government bonds, so that it has no
  // reason to prefer short maturities, and priced above its book value, so
  // that valuing it draws nothing; the only bond fund running.
  void SearchingFund(int32_t F) {
    Fund(F, "BOND", 1000);
    g.MktValue(F) = 1000;
    for (int32_t k = 0; k <= 15; ++k) {
      g.BondHoldIssuer(k, F) = 0;
      g.BondHoldFace(k, F) = 0;
    }
    g.LongBondFace(F) = 9000;
    g.LongBondCost(F) = 8550;
  }
  // The issuer draw k of the search would name, reading the generator as it
  // stands before the fund's turn.
  static int32_t Drawn(Rng rng, int32_t k) {
    double r = 0;
    for (int32_t i = 0; i < k; ++i) r = rng.Rnd();
    return kBase + 11 + static_cast<int32_t>(r * 1531);
  }
  // Runs the bond funds; the draw whose issuer the fund bought, or 0. A new
  // issue takes the fund's last free bond slot.
  int32_t BuyingDraw(int32_t F) {
    const Rng before = g.rng;
    BondFundMgr(g);
    const int32_t bought = g.BondHoldIssuer(kHoldSlots, F);
    for (int32_t k = 1; k <= 500; ++k)
      if (bought != 0 && Drawn(before, k) == bought) return k;
    return 0;
  }
};

TEST_F(IssuerSearchTest, ConvertiblesWaitOutTheAllowanceAndBBBIssuesTheFirst449HighYieldDraws) {
  const struct {
    int32_t fund, rating;
    bool convertible;
    int32_t draw;
  } cases[] = {
      {kHighYield, 5, false, 1},    // nothing turned away: the first draw buys
      {kGrade, 8, false, 1},
      {kHighYield, 5, true, 101},   // holding no convertible: an allowance of 100
      {kGrade, 8, true, 51},        // halved for investment grade
      {kHighYield, 7, false, 450},  // BBB
      {kGrade, 7, false, 1},        // BBB is investment grade
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fund) + "/" + std::to_string(c.rating) + (c.convertible ? "cv" : ""));
    for (int32_t F : {kGov, kGrade, kHighYield}) g.ST(F) = 0;
    Issuers(c.rating, c.convertible);
    SearchingFund(c.fund);
    EXPECT_EQ(BuyingDraw(c.fund), c.draw);
  }
}

// Holding two convertible issues, the fund's allowance follows the rate
// outlook: 10 x (7 - PrimeTarget), at least 6. The sale check of the two
// holdings draws first, so the draws are counted from where the same search
// without convertibles buys.
TEST_F(IssuerSearchTest, HoldingTwoConvertiblesTheAllowanceFollowsTheRateOutlook) {
  const struct {
    double prime;
    int32_t allowance;
  } cases[] = {{5, 20}, {6.6, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prime);
    g.PrimeTarget = c.prime;
    int32_t draw[2] = {};
    for (const bool convertible : {false, true}) {
      g.rng.Seed(7);
      Issuers(5, convertible);
      SearchingFund(kHighYield);
      for (int32_t k = 1; k <= 2; ++k) {
        g.BondHoldIssuer(k, kHighYield) = 1570 + k;
        g.BondHoldFace(k, kHighYield) = 10;
      }
      g.BondHoldIssuer(0, kHighYield) = 2;
      draw[convertible] = BuyingDraw(kHighYield);
    }
    ASSERT_NE(draw[0], 0);
    EXPECT_EQ(draw[1] - draw[0], c.allowance);
  }
}

// ---- Parking cash ----

TEST_F(BondFundTest, AHoldingCompanyParksCashInAWhollyPublicBondFund) {
  const struct {
    int64_t held_of_gov;
    bool buys;
  } cases[] = {{0, true}, {3, true}, {4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held_of_gov);
    g.PrimeTarget = 9;
    g.Seed = 19;
    for (int32_t f : {1581, 1582, 1583}) Fund(f, "BF" + std::to_string(f), 1000);
    Company(1471, 70, "HOLD", 100000);
    NoHoldings(1471);
    if (c.held_of_gov > 0) Hold(1471, 1, kGov, c.held_of_gov);
    g.COCNT = 1471;
    ParkCashInBondFunds(g);
    int64_t parked = Stake(1471, 1582) + Stake(1471, 1583) + Stake(1471, kGov) - c.held_of_gov;
    EXPECT_EQ(parked > 0, c.buys) << parked;
  }
}

// ---- Crypto trusts ----

TEST_F(BondFundTest, ATrustInDebtSellsCoinsAndOneWithSpareCashBuys) {
  g.BitcoinPrice = 40000;
  const struct {
    double loan, cash;
    int direction;
  } cases[] = {{500, 0, -1}, {0, 5000, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loan);
    Fund(1579, "BTCT", c.cash);
    g.Loan(1579) = c.loan;
    g.PhysLedger.Clear();
    g.PhysLedger(0) = "1";
    g.PhysLedger(1) = "BITCOIN|1579|100|4";
    CryptoTrustTrades(g);
    const double units = text::Val(text::ParseField(g.PhysLedger(FindPhysRecord(g, 1579, "BITCOIN")), "|", 3));
    if (c.direction < 0) {
      EXPECT_EQ(units, 97);
    } else {
      EXPECT_GT(units, 100);
    }
  }
}

}  // namespace
}  // namespace tess::testing::fund_managers_test
