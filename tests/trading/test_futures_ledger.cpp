// The futures ledger, the daily margin, expiry and settlement, where a
// realised result is booked, and the exchange's limits and market impact.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "market/valuation.h"
#include "platform/headless/headless.h"
#include "tests/trading/futures_world.h"
#include "text/numbers.h"
#include "trading/commodity_values.h"
#include "trading/futures.h"
#include "trading/market_steps.h"
#include "trading/physical.h"

namespace tess::testing::futures_ledger_test {
namespace {

using platform::Answer;

class FuturesLedgerTest : public FuturesTest {};

// ---- Storing and removing records ----

TEST_F(FuturesLedgerTest, ARemovedRecordIsReplacedByTheLastOne) {
  const std::vector<std::string> five = {"A|1|1|1|2030|1|1", "B|1|1|1|2030|1|1", "C|1|1|1|2030|1|1",
                                         "D|1|1|1|2030|1|1", "E|1|1|1|2030|1|1"};
  const struct {
    int count;
    int32_t slot;
    std::vector<std::string> after;  // elements 1..count
    const char* stated;
  } cases[] = {
      {5, 3, {"A|1|1|1|2030|1|1", "B|1|1|1|2030|1|1", "E|1|1|1|2030|1|1", "D|1|1|1|2030|1|1", ""}, "4"},
      {5, 5, {"A|1|1|1|2030|1|1", "B|1|1|1|2030|1|1", "C|1|1|1|2030|1|1", "D|1|1|1|2030|1|1", ""}, "4"},
      {1, 1, {""}, "0"},
  };
  for (const auto& c : cases) {
    Records({five.begin(), five.begin() + c.count});
    FuturesUpdate(g, g.FuturesLedger(c.slot), c.slot);
    for (int i = 1; i <= c.count; ++i) EXPECT_EQ(g.FuturesLedger(i), c.after[static_cast<size_t>(i - 1)]) << i;
    EXPECT_EQ(g.FuturesLedger(0), c.stated);
  }
}

TEST_F(FuturesLedgerTest, ANewRecordTakesTheFirstFreeElementAndAFullLedgerTakesNone) {
  Records({"A|1|1|1|2030|1|1", "", "C|1|1|1|2030|1|1"});
  g.FuturesLedger(0) = "2";
  FuturesUpdate(g, "NEW|1|1|1|2030|1|1", 0);
  EXPECT_EQ(g.FuturesLedger(2), "NEW|1|1|1|2030|1|1");
  EXPECT_EQ(g.FuturesLedger(0), "3");
  for (long i = 1; i <= 1000; ++i) g.FuturesLedger(i) = "GOLD|1|1|1|2030|1|1";
  g.FuturesLedger(0) = "1000";
  FuturesUpdate(g, "LOST|1|1|1|2030|1|1", 0);
  EXPECT_EQ(g.FuturesLedger(0), "1000");
  EXPECT_EQ(CountFuturesPositions(g, 1), 1000);
}

TEST_F(FuturesLedgerTest, TheSortPutsTheEarliestDeliveryFirst) {
  Records({Rec("OIL", 1, 1, 3, 2031, 1, 1), "", Rec("GOLD", 2, 1, 11, 2030, 1, 1), Rec("CORN", 1, 1, 3, 2030, 1, 1)});
  g.FuturesLedger(0) = "3";
  SortFuturesLedger(g);
  EXPECT_EQ(g.FuturesLedger(0), "3");
  EXPECT_EQ(g.FuturesLedger(1), Rec("CORN", 1, 1, 3, 2030, 1, 1));
  EXPECT_EQ(g.FuturesLedger(2), Rec("GOLD", 2, 1, 11, 2030, 1, 1));
  EXPECT_EQ(g.FuturesLedger(3), Rec("OIL", 1, 1, 3, 2031, 1, 1));
  EXPECT_EQ(CountFuturesPositions(g, 1), 2);
}

// ---- Marking to market ----

// One gold contract of notional 100,000 at January's price, which is spot.
TEST_F(FuturesLedgerTest, TheMarginHoldsFivePercentPlusTheLossSoFar) {
  const struct {
    double contracts, gold, margin_after, cash_change;
  } cases[] = {
      {1, 900, 15000, -10000},   // a long that lost 10,000
      {1, 1100, -5000, 10000},   // a long that gained 10,000: the profit is paid out
      {-1, 900, -5000, 10000},   // a short that gained
      {-1, 1000, 5000, 0},       // unchanged: nothing moves
  };
  for (const auto& c : cases) {
    g.GoldPrice = static_cast<float>(c.gold);
    Records({Rec("GOLD", kPlayer, c.contracts, 1, 2030, 100000, 1000)});
    g.CommodMargin(kPlayer) = 5000;
    g.Cash(kPlayer) = 50000;
    int32_t who = kPlayer;
    MarkFuturesToMarket(g, who);
    EXPECT_DOUBLE_EQ(static_cast<double>(g.CommodMargin(kPlayer)), c.margin_after) << c.contracts << " " << c.gold;
    EXPECT_DOUBLE_EQ(g.Cash(kPlayer), 50000 + c.cash_change) << c.contracts << " " << c.gold;
  }
}

TEST_F(FuturesLedgerTest, MarkingEveryOwnerReturnsTheMarginOfOwnersWithoutRecords) {
  g.GoldPrice = 1000;
  Records({Rec("GOLD", kCo, 2, 1, 2030, 0.2, 1000)});
  g.CommodMargin(2) = 3000;
  g.Cash(2) = 100;
  g.Cash(kCo) = 10;
  int32_t all = 0;
  MarkFuturesToMarket(g, all);
  EXPECT_EQ(g.CommodMargin(2), 0);
  EXPECT_DOUBLE_EQ(g.Cash(2), 3100);
  EXPECT_NEAR(static_cast<double>(g.CommodMargin(kCo)), 0.01, 1e-12);  // millions for a corporation
  EXPECT_NEAR(g.Cash(kCo), 9.99, 1e-12);
}

// An owner without records gets his whole margin back, whatever it holds,
// and one holding none keeps his cash to the bit, a cash of -0 included.
TEST_F(FuturesLedgerTest, MarkingAnOwnerWithoutRecordsReturnsHisMargin) {
  const struct {
    long double margin;
    double cash, cash_after;
  } cases[] = {{3000, 100, 3100}, {-200, 100, -100}, {0, 100, 100}, {-0.0L, 100, 100}, {0, -0.0, -0.0}};
  for (const auto& c : cases) {
    g.GoldPrice = 1000;
    Records({Rec("GOLD", kCo, 2, 1, 2030, 0.2, 1000)});
    g.CommodMargin(2) = c.margin;
    g.Cash(2) = c.cash;
    int32_t who = 2;
    MarkFuturesToMarket(g, who);
    EXPECT_EQ(std::bit_cast<uint64_t>(g.Cash(2)), std::bit_cast<uint64_t>(c.cash_after))
        << static_cast<double>(c.margin);
    EXPECT_EQ(g.CommodMargin(2), 0) << static_cast<double>(c.margin);
    EXPECT_FALSE(std::signbit(g.CommodMargin(2))) << static_cast<double>(c.margin);
  }
}

TEST_F(FuturesLedgerTest, TheUnrealisedResultIsValuedAndMarked) {
  g.GoldPrice = 1100;
  Records({Rec("GOLD", kPlayer, 1, 1, 2030, 100000, 1000), Rec("GOLD", kPlayer, -2, 1, 2030, 180000, 900),
           Rec("GOLD", 2, 5, 1, 2030, 1, 1)});
  g.Cash(kPlayer) = 0;
  EXPECT_DOUBLE_EQ(GetCommodPortVal(g, kPlayer), 10000 - 40000);
  EXPECT_DOUBLE_EQ(g.FuturesUnreal, -30000);
  // Margin: (100,000 - 110,000 + 5,000) + (220,000 - 180,000 + 9,000).
  EXPECT_DOUBLE_EQ(static_cast<double>(g.CommodMargin(kPlayer)), 44000);
  EXPECT_DOUBLE_EQ(g.Cash(kPlayer), -44000);
  Records({});
  EXPECT_EQ(GetCommodPortVal(g, kPlayer), 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(g.CommodMargin(kPlayer)), 44000);  // an empty ledger marks nothing
}

// ---- Expiry and settlement ----

class FuturesExpiryTest : public FuturesLedgerTest {
 protected:
  FuturesExpiryTest() {
    g.Quarter = 4;
    g.COCNT = 1250;
    g.PLAYER = 2;
  }
  // Opens a position as an order does: its 5 percent deposit leaves cash.
  void Open(const std::string& record, int32_t owner, double notional) {
    Records({record});
    g.CommodMargin(owner) = 0.05 * notional;
    g.Cash(owner) -= 0.05 * notional;
  }
};

TEST_F(FuturesExpiryTest, TheMonthsContractsExpireAtItsExpiryTick) {
  g.GoldPrice = 600;
  Records({Rec("GOLD", kPlayer, 1, 12, 2030, 50000, 500), Rec("GOLD", kPlayer, 1, 1, 2031, 50000, 500),
           Rec("GOLD", 3, 1, 12, 2030, 50000, 500)});
  g.ST(3) = 2;
  g.Cash(3) = 7;
  FuturesExpiry(g);
  EXPECT_EQ(g.FuturesLedger(0), "1");
  EXPECT_EQ(g.FuturesLedger(1), Rec("GOLD", kPlayer, 1, 1, 2031, 50000, 500));
  EXPECT_EQ(g.Cash(3), 7);  // a gone owner's record lapses unpaid
}

TEST_F(FuturesExpiryTest, AGainIsPaidAtExpiryWithoutTheFeeAndByAnOrderWithIt) {
  const double fee = 35;
  const struct {
    bool by_order;
    double capital_gain, cash;
  } cases[] = {{false, 10000 - fee, 10000}, {true, 10000 - 2 * fee, 10000 - fee}};
  for (const auto& c : cases) {
    g.GoldPrice = 600;  // 1 contract of 100 ounces: worth 60,000
    g.CapGains(kPlayer) = 0;
    g.Cash(kPlayer) = 100000;
    Open(Rec("GOLD", kPlayer, 1, 12, 2030, 50000, 500), kPlayer, 50000);
    int32_t who = kPlayer;
    MarkFuturesToMarket(g, who);  // the profit arrives through the marking
    if (c.by_order)
      SettleFutures(g, 1, 1, 0, 0);
    else
      FuturesExpiry(g);
    EXPECT_EQ(g.FuturesLedger(0), "0");
    EXPECT_DOUBLE_EQ(static_cast<double>(g.CapGains(kPlayer)), c.capital_gain) << c.by_order;
    EXPECT_DOUBLE_EQ(g.Cash(kPlayer), 100000 + c.cash) << c.by_order;
    EXPECT_EQ(g.CommodMargin(kPlayer), 0);
  }
  EXPECT_TRUE(Posted("P1 12/2030 gold futures settled @ $600.00."));
}

TEST_F(FuturesExpiryTest, AShortSettlesAtItsReceiptLessTheValue) {
  g.GoldPrice = 400;
  g.Cash(kPlayer) = 0;
  Open(Rec("GOLD", kPlayer, -2, 12, 2030, 100000, 500), kPlayer, 100000);
  FuturesExpiry(g);
  EXPECT_DOUBLE_EQ(g.Cash(kPlayer), 20000);
  EXPECT_DOUBLE_EQ(static_cast<double>(g.CapGains(kPlayer)), 20000 - 35);
  EXPECT_TRUE(Posted("P1 12/2030 (short) gold futures settled @ $400.00."));
}

TEST_F(FuturesExpiryTest, ACorporationBooksHedgingIntoProfitAndTradingAsExtraordinary) {
  const struct {
    int32_t industry;
    double pl, xord;
  } cases[] = {{50, 1 - 0.000035, 0}, {37, 0, 1}};
  for (const auto& c : cases) {
    g.IndNum(kCo) = c.industry;
    g.PL(kCo) = g.SummaryAux(kCo) = 0;
    g.XORD(kCo) = 0;
    g.GoldPrice = 600;  // worth 1.2 million against 0.2 bought; the fee is in millions too
    Records({Rec("GOLD", kCo, 20, 12, 2030, 0.2, 100)});
    FuturesExpiry(g);
    EXPECT_NEAR(g.PL(kCo), c.pl, 1e-9) << c.industry;
    EXPECT_NEAR(g.SummaryAux(kCo), c.pl, 1e-9) << c.industry;
    EXPECT_EQ(g.XORD(kCo), c.xord) << c.industry;
  }
}

TEST_F(FuturesExpiryTest, ARecordOfAnUnknownCommodityIsReportedAndRemovedUnpaid) {
  hp.ui.AcceptAllBoxes();
  errors.Expect("SettleFutures");
  g.Cash(kPlayer) = 1000;
  g.CommodMargin(kPlayer) = 50;
  Records({Rec("PLATINUM", kPlayer, 1, 12, 2030, 1000, 10)});
  FuturesExpiry(g);
  EXPECT_EQ(g.FuturesLedger(0), "0");
  EXPECT_EQ(g.FuturesLedger(1), "");
  EXPECT_DOUBLE_EQ(g.Cash(kPlayer), 1050);  // only the deposit comes back
  EXPECT_EQ(g.CapGains(kPlayer), 0);
  FuturesExpiry(g);  // nothing is paid again
  EXPECT_DOUBLE_EQ(g.Cash(kPlayer), 1050);
}

// ---- Where a result goes ----

TEST_F(FuturesLedgerTest, ResultsAreHeardByThoseWhoFollowTheOwner) {
  g.PLAYER = kPlayer;
  const struct {
    int32_t entity, industry;
    double gain;
    int32_t mode;
    const char* headline;  // "" when none is posted
    int32_t selected = 0;
  } cases[] = {
      {kPlayer, 0, 10000, 1, "P1 has gain on gold, of $10,000."},
      {kPlayer, 0, 5, 1, ""},  // below ten dollars' worth
      {kCo, 50, -12, 1, "ACME incurs hedging losses on gold, of $12 M."},
      {kCo, 37, -12, 0, ""},   // a forced close nobody follows
      {1584, 71, 30, 1, ""},   // a leveraged index fund
      {kPlayer, 0, 10000, 2, ""},  // sales of stored goods are not told,
      {kPlayer, 0, 10000, 3, ""},  // not even to the player at the screen
      {kCo, 37, 20, 0, "ACME reports trading gain on gold, of $20 M.", kCo},  // the selected company's
      {kCo, 37, 30, 2, "", kCo},
  };
  for (const auto& c : cases) {
    g.Headlines.Clear();
    g.Selected = c.selected;
    Owner(c.entity, c.industry, c.entity == kPlayer ? "P1" : "ACME");
    ReclassGain(g, c.gain, c.entity, "GOLD", c.mode);
    if (*c.headline)
      EXPECT_TRUE(Posted(c.headline)) << c.entity << " " << c.gain;
    else
      EXPECT_EQ(Headlines(), 0) << c.entity << " " << c.gain;
  }
  EXPECT_DOUBLE_EQ(static_cast<double>(g.CapGains(kPlayer)), 30005);
  EXPECT_EQ(g.PL(kCo), -12);
  EXPECT_EQ(g.XORD(kCo), -12 + 20 + 30);
  // The selected company's hedging result on its own tick is always told.
  g.Selected = g.COCNT = kCo;
  g.IndNum(kCo) = 50;
  g.Headlines.Clear();
  ReclassGain(g, 12, kCo, "GOLD", 0);
  EXPECT_TRUE(Posted("ACME reports hedging profits on gold, of $12 M."));
  // A gone owner books nothing.
  g.ST(kCo) = 2;
  ReclassGain(g, 12, kCo, "GOLD", 1);
  EXPECT_EQ(g.PL(kCo), 0);
}

// ---- Limits and market impact ----

TEST_F(FuturesLedgerTest, TheAllowanceIsTheLimitLessTheSideHeld) {
  Records({Rec("GOLD", kPlayer, 20000, 1, 2030, 1, 1), Rec("GOLD", kPlayer, 10000, 3, 2030, 1, 1),
           Rec("GOLD", kPlayer, -45000, 3, 2030, 1, 1), Rec("OIL", kPlayer, 40000, 3, 2030, 1, 1),
           Rec("OIL", kCo, 999990, 3, 2030, 1, 1)});
  EXPECT_EQ(FuturesAllowance(g, kPlayer, "GOLD", "BUY"), 20000);
  EXPECT_EQ(FuturesAllowance(g, kPlayer, "GOLD", "SELL"), 5000);
  EXPECT_EQ(FuturesAllowance(g, kPlayer, "GOLD", "ANY"), 0);
  EXPECT_EQ(FuturesAllowance(g, kCo, "OIL", "BUY"), 10);
  EXPECT_EQ(FuturesAllowance(g, kCo, "GOLD", "BUY"), 1000000);
  // An order is bounded by one transaction's size or by what the position
  // may still take, and refused when that side is full.
  FuturesOrderBound b = FuturesOrderLimit(g, kPlayer, "GOLD", "BUY", 30000);
  EXPECT_EQ(b.most, 10000);
  EXPECT_EQ(b.note, "(The size of this trade is limited by the Commodity Exchange transaction size limit of 10,000 contracts.)");
  b = FuturesOrderLimit(g, kPlayer, "GOLD", "SELL", 30000);
  EXPECT_EQ(b.most, 5000);
  EXPECT_EQ(b.note, "(Size of this trade is limited by the Commodity Exchange total short position size limit of 50,000 contracts.)");
  EXPECT_EQ(FuturesOrderLimit(g, kPlayer, "GOLD", "SELL", 100).note, "");
  EXPECT_EQ(FuturesOrderLimit(g, kPlayer, "GOLD", "BUY", 10000).note, "");  // the funds bound it as much
  hp.ui.AcceptAllBoxes();
  g.FuturesLedger(1) = Rec("OIL", kPlayer, -50000, 3, 2030, 1, 1);
  b = FuturesOrderLimit(g, kPlayer, "OIL", "SELL", 100);
  EXPECT_TRUE(b.refused);
  EXPECT_EQ(b.most, 0);
  // One contract still allowed is an order of one.
  g.FuturesLedger(1) = Rec("OIL", kPlayer, -49999, 3, 2030, 1, 1);
  b = FuturesOrderLimit(g, kPlayer, "OIL", "SELL", 100);
  EXPECT_FALSE(b.refused);
  EXPECT_EQ(b.most, 1);
}

TEST_F(FuturesLedgerTest, AnOrderPushesItsMarket) {
  // The price and target cells of each market, at the calm market's levels:
  // oil 0.80, gold 1,500, silver 20, wheat 6 and corn 5.
  using Cell = float& (*)(GameState&);
  const Cell oil_t = [](GameState& s) -> float& { return s.OilTarget; };
  const Cell gold_t = [](GameState& s) -> float& { return s.GoldTarget; };
  const Cell silver_t = [](GameState& s) -> float& { return s.SilverTarget; };
  const Cell wheat_t = [](GameState& s) -> float& { return s.WheatTarget; };
  const Cell corn_t = [](GameState& s) -> float& { return s.CornTarget; };
  const struct {
    const char* name;
    int32_t direction;
    int64_t contracts;
    Cell target;
    double start, change;
  } cases[] = {
      {"OIL", 1, 10000, oil_t, 0.8, 0.0016},    {"OIL", 1, 250000, oil_t, 0.8, 0.016},
      {"OIL", -1, 100000, oil_t, 0.8, -0.016},  {"GOLD", 1, 10000, gold_t, 1500, 36},
      {"GOLD", 1, 25000, gold_t, 1500, 36},     {"GOLD", -1, 5000, gold_t, 1500, -18},
      {"SILVER", -1, 5000, silver_t, 20, -0.4}, {"WHEAT", 1, 10000, wheat_t, 6, 0.06},
      {"CORN", -1, 10000, corn_t, 5, -0.05},
  };
  for (const auto& c : cases) {
    Reset();
    FuturesMarketImpact(g, c.name, c.direction, c.contracts);
    EXPECT_NEAR(c.target(g), c.start + c.change, 1e-4 * c.start) << c.name << " " << c.contracts;
  }
  g.BitcoinPrice = 50000;
  g.BitcoinTarget = 60000;
  FuturesMarketImpact(g, "BITCOIN", -1, 400);
  EXPECT_EQ(g.BitcoinPrice, 48500);
  EXPECT_EQ(g.BitcoinTarget, 61500);
  // A large purchase against a target far below the price: the push of 900
  // would take the target below 0; it stops at 0, no target, which the
  // next walk replaces with the price.
  g.EthereumPrice = 3000;
  g.EthereumTarget = 500;
  FuturesMarketImpact(g, "ETHEREUM", 1, 10000);
  EXPECT_EQ(g.EthereumPrice, 3900);
  EXPECT_EQ(g.EthereumTarget, 0);
  // Index futures change nothing, not even the bands.
  g.rng.Seed(9);
  const float gold = g.GoldPrice, floor = g.GoldFloor;
  FuturesMarketImpact(g, "STOCKS", 1, 10000);
  EXPECT_EQ(g.GoldPrice, gold);
  EXPECT_EQ(g.GoldFloor, floor);
  const double next = g.rng.Rnd();
  g.rng.Seed(9);
  EXPECT_EQ(next, g.rng.Rnd());
}

// ---- In the valuation ----

TEST_F(FuturesLedgerTest, TheValuationCountsFuturesMarginAndStoredCommodities) {
  g.Shares(kCo) = 10;
  g.MktValue(kCo) = 100;
  g.Cash(kCo) = 500;
  g.CredRating(kCo) = 7;
  CorpInfoItems(g, kCo);
  const double before = g.TotalAssets;
  g.GoldPrice = 1100;
  Records({Rec("GOLD", kCo, 10, 1, 2030, 1, 1000)});  // worth 1.1 million against 1
  g.PhysLedger(0) = "1";
  g.PhysLedger(1) = "GOLD|" + std::to_string(kCo) + "|10|2";
  CorpInfoItems(g, kCo);
  EXPECT_NEAR(g.FuturesUnreal, 0.1, 1e-9);
  EXPECT_NEAR(static_cast<double>(g.CommodMargin(kCo)), -0.05, 1e-9);
  EXPECT_NEAR(g.PhysCommodVal, 10 * 0.0001 * 1100, 1e-9);
  // The margin came out of cash, so cash and margin together are unchanged.
  EXPECT_NEAR(g.TotalAssets - before, 0.1 + 1.1, 1e-9);
}

}  // namespace
}  // namespace tess::testing::futures_ledger_test
