// Stored commodities: buying them (limits, the trusts' additions, the
// borrowed shortfall), selling them automatically and at the player's
// request, the monthly storage charge with grain shrinkage, the forced sale
// for cash, confiscation, the hand-over in a liquidation and the trades on
// price signals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "market/valuation.h"
#include "platform/headless/headless.h"
#include "tests/trading/futures_world.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodity_values.h"
#include "trading/gold.h"
#include "trading/market_steps.h"
#include "trading/physical.h"
#include "trading/swaps.h"

namespace tess::testing::physical_trade_test {
namespace {

using platform::Answer;

class PhysicalTradeTest : public FuturesTest {
 protected:
  static constexpr int32_t kTrust = 1579;
  static constexpr int32_t kOther = 700;
  static constexpr int32_t kBank = 20;

  PhysicalTradeTest() {
    g.CurrencyCode = "USA";
    g.COCNT = 800;
    g.GoldPrice = 2000;
    g.BitcoinPrice = 40000;
    Owner(kTrust, 71, "BTCT");
    Owner(kOther, 12, "OTHR");
    Owner(kBank, 1, "BANK");
    for (int32_t n : {kCo, kOther, kTrust}) {
      g.Cash(n) = 1000;
      g.Shares(n) = 1;
      g.MktValue(n) = 10;
      g.BA(n) = kBank;
    }
    g.Cash(kBank) = 50000;
  }
  void Stored(const std::vector<std::string>& records) {
    g.PhysLedger.Clear();
    g.PhysLedger(0) = std::to_string(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) g.PhysLedger(static_cast<long>(i + 1)) = records[i];
  }
  double Units(int32_t owner, const std::string& c) {
    const int32_t r = FindPhysRecord(g, owner, c);
    return r == 0 ? 0 : text::Val(text::ParseField(g.PhysLedger(r), "|", 3));
  }
  void Buy(int32_t owner, const std::string& c) {
    g.CommodSel = c;
    BuyPhysCommod(g, owner, 2);
  }
};

// ---- Buying ----

TEST_F(PhysicalTradeTest, AGoldPurchaseIsStoredPaidForAndAnnounced) {
  Stored({});
  Buy(kCo, "GOLD");
  const double units = Units(kCo, "GOLD");
  ASSERT_GE(units, 1);
  const double unit_cost = 100 * 1.01 * 2000 * 0.000001;
  EXPECT_NEAR(text::Val(text::ParseField(g.PhysLedger(1), "|", 4)), units * unit_cost, 1e-9);
  EXPECT_NEAR(static_cast<double>(g.Cash(kCo)), 1000 - units * unit_cost, 1e-6);
  EXPECT_TRUE(Posted("ACME buying, storing physical gold at $2,000.00 per ounce."));
}

TEST_F(PhysicalTradeTest, OnlyACryptoTrustAddsToAHoldingItAlreadyHas) {
  Stored({"GOLD|600|10|2", "BITCOIN | 1579 | 3 | 0.09"});
  Buy(kCo, "GOLD");
  EXPECT_EQ(g.PhysLedger(1), "GOLD|600|10|2");
  Buy(kTrust, "BITCOIN");
  EXPECT_GT(Units(kTrust, "BITCOIN"), 3);
  EXPECT_EQ(g.PhysLedger(0), "2");
  EXPECT_EQ(Headlines(), 0);  // coins are bought without a headline
}

TEST_F(PhysicalTradeTest, ANearlyFullLedgerTakesNoNewHolding) {
  std::vector<std::string> records(998, "CORN|700|1|0.01");
  records[0] = "BITCOIN|1579|3|0.09";
  Stored(records);
  Buy(kCo, "GOLD");
  EXPECT_EQ(Units(kCo, "GOLD"), 0);
  Buy(kTrust, "BITCOIN");
  EXPECT_GT(Units(kTrust, "BITCOIN"), 3);
  EXPECT_EQ(g.PhysLedger(0), "998");
}

TEST_F(PhysicalTradeTest, DuringAnOilCrisisAHundredUnitsOfOilIsTheLimit) {
  g.OilCrisis = 1;
  g.OilPrice = 5.0f;
  Stored({"OIL|1579|100|50"});
  Buy(kTrust, "OIL");  // a trust may add, but not past the crisis limit
  EXPECT_EQ(Units(kTrust, "OIL"), 100);
  Stored({"OIL|1579|60|30"});
  Buy(kTrust, "OIL");
  EXPECT_EQ(Units(kTrust, "OIL"), 100);
}

TEST_F(PhysicalTradeTest, BanksAndInsurersBuyNothing) {
  Stored({});
  Buy(kBank, "GOLD");
  g.CommodSel = "STOCKS";
  Buy(kCo, "STOCKS");
  EXPECT_EQ(g.PhysLedger(0), "0");
}

// The budget rests on borrowing power; cash short of the total is borrowed
// from the owner's bank instead of leaving the units unpaid.
TEST_F(PhysicalTradeTest, CashShortOfThePurchaseIsBorrowedFromTheBank) {
  Stored({});
  g.Cash(kCo) = 0.05;  // the purchase below will spend more than this
  g.WorkingCapital(kCo) = 4000;
  g.BusinessAssets(kCo) = 4000;
  g.CredRating(kCo) = 9;
  CorpInfoItems(g, kCo);
  ASSERT_GT(g.BorrowPower, 1);
  const long double loan = g.Loan(kCo);
  Buy(kCo, "GOLD");
  const int32_t r = FindPhysRecord(g, kCo, "GOLD");
  ASSERT_GT(r, 0);
  const double total = text::Val(text::ParseField(g.PhysLedger(r), "|", 4));
  EXPECT_EQ(g.Cash(kCo), 0);
  EXPECT_NEAR(static_cast<double>(g.Loan(kCo) - loan), total - 0.05, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.Cash(kBank)), 50000 - (total - 0.05), 1e-6);
}

// ---- Selling ----

TEST_F(PhysicalTradeTest, AnAutomaticSaleSellsItsShareOrAllOfASmallHolding) {
  const struct {
    double held;
    float percent;
    double left;  // 0: the record is gone
  } cases[] = {{10, 20, 0}, {9, 25, 7}, {30, 33, 20}, {10, 0, 0}, {50, 0, 40}, {4, 100, 0}};
  for (const auto& c : cases) {
    Stored({"GOLD|600|" + text::NumberText(c.held) + "|" + text::NumberText(c.held * 0.1), "CORN|700|5|0.05"});
    g.Cash(kCo) = 0;
    g.CommodSel = "GOLD";
    FrontSellPhysCommod(g, kCo, 0, 2, c.percent);
    EXPECT_EQ(Units(kCo, "GOLD"), c.left) << c.held << " " << c.percent;
    const double sold = c.held - c.left;
    EXPECT_NEAR(static_cast<double>(g.Cash(kCo)), 0.99 * sold * 0.0001 * 2000, 1e-9) << c.held;
    if (c.left == 0) {
      EXPECT_EQ(g.PhysLedger(1), "CORN|700|5|0.05");
    }
  }
}

TEST_F(PhysicalTradeTest, TheGainIsBookedAndALargeSaleCutsTheTarget) {
  g.GoldTarget = 2000;
  Stored({"GOLD|600|100|10"});
  g.CommodSel = "GOLD";
  FrontSellPhysCommod(g, kCo, 0, 2, 100);  // proceeds 19.8: no cut
  EXPECT_FLOAT_EQ(g.GoldTarget, 2000);
  EXPECT_NEAR(static_cast<double>(g.XORD(kCo)), 10, 0.5);  // 19.8 - 10, as a whole number
  Stored({"GOLD|600|500|10"});
  FrontSellPhysCommod(g, kCo, 0, 2, 100);  // proceeds 99: above 90
  EXPECT_FLOAT_EQ(g.GoldTarget, 1980);
}

TEST_F(PhysicalTradeTest, ThePlayersRequestRefusesWhatCannotBeSold) {
  g.ActivePlayerName = "Alice";
  hp.ui.AcceptAllBoxes();
  Stored({});
  FrontSellPhysCommod(g, kCo, 0, 0, 0);
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(hp.ui.Boxes()[0].box.caption, "FAILED ORDER NOTICE");
  EXPECT_EQ(hp.ui.Boxes()[0].box.text, "Error: ACME Inc. does not own any physical commodities.");
  Stored({"CORN|700|5|0.05"});
  g.CommodSel = "GOLD";
  FrontSellPhysCommod(g, kCo, 0, 0, 0);
  g.CommodSel = "BITCOIN";
  FrontSellPhysCommod(g, kCo, 0, 0, 0);
  g.CommodSel = "";
  FrontSellPhysCommod(g, kCo, 1, 0, 0);  // another owner's record
  const std::vector<std::string> expected = {"Alice does not own any physical gold.",
                                             "Alice does not own any physical Bitcoin.",
                                             "Alice does not own that physical commodity."};
  EXPECT_EQ(hp.processes.Notices(), expected);
  FrontSellPhysCommod(g, kCo, 7, 0, 0);  // beyond the count
  ASSERT_EQ(hp.ui.Boxes().size(), 2u);
  EXPECT_NE(hp.ui.Boxes()[1].box.text.find("# of elements = 1"), std::string::npos);
  EXPECT_EQ(g.PhysLedger(1), "CORN|700|5|0.05");
  FrontSellPhysCommod(g, kCo, 7, 2, 0);  // a program's sale is silent
  EXPECT_EQ(hp.ui.Boxes().size(), 2u);
}

TEST_F(PhysicalTradeTest, ThePlayersRequestSellsTheUnitsAskedForOnceConfirmed) {
  Stored({"GOLD|1|10|1"});
  g.Cash(kPlayer) = 0;
  hp.ui.AnswerInput("units of stored gold", "4");
  hp.ui.AnswerBox("Sell 4 units of stored gold", Answer::kYes);
  FrontSellPhysCommod(g, kPlayer, 1, 0, 0);
  EXPECT_EQ(g.PhysLedger(1), "GOLD|1|6|0.6");
  EXPECT_NEAR(static_cast<double>(g.Cash(kPlayer)), 0.99 * 4 * 0.2 * 1e6, 1e-6);  // millions, in dollars
  ASSERT_EQ(hp.ui.Inputs().size(), 1u);
  EXPECT_EQ(hp.ui.Inputs()[0].default_text, "10");
  hp.ui.AnswerInput("units of stored gold", "");  // Cancel
  FrontSellPhysCommod(g, kPlayer, 1, 0, 0);
  hp.ui.AnswerInput("units of stored gold", "6");
  hp.ui.AnswerBox("Sell 6 units", Answer::kNo);
  FrontSellPhysCommod(g, kPlayer, 1, 0, 0);
  EXPECT_EQ(g.PhysLedger(1), "GOLD|1|6|0.6");
  hp.ui.AnswerInput("units of stored gold", "99");  // more than held sells what is held
  hp.ui.AnswerBox("Sell 6 units", Answer::kYes);
  FrontSellPhysCommod(g, kPlayer, 1, 0, 0);
  EXPECT_EQ(g.PhysLedger(0), "0");
}

// ---- Storage ----

TEST_F(PhysicalTradeTest, StorageIsChargedMonthlyFromAYearlyCostOfOne) {
  // 40 units of gold at 2,000: storage 0.004, insurance 0.02 x 8 = 0.16.
  Stored({"GOLD|600|40|8", "OIL|700|4000|300", "BITCOIN|1579|100|4"});
  g.OilPrice = 0.8f;  // 4,000 x 0.0025 + 0.02 x 4,000 x 0.08 = 16.4 a year
  EXPECT_NEAR(StorageCost(g, kCo), 0.164, 1e-9);
  EXPECT_NEAR(StorageCost(g, kOther), 16.4, 1e-6);
  EXPECT_EQ(StorageCost(g, kTrust), 0);
  g.PL(kCo) = g.PL(kOther) = 0;
  ChargeStorageCosts(g);
  EXPECT_EQ(g.Cash(kCo), 1000);  // 0.164 a year is not charged
  EXPECT_NEAR(static_cast<double>(g.Cash(kOther)), 1000 - 16.4 / 12, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.PL(kOther)), -16.4 / 12, 1e-6);
}

TEST_F(PhysicalTradeTest, StoredGrainShrinksByTheTable) {
  g.Quarter = 1;
  int lost = 0;
  int months = 0;
  for (; months < 200; ++months) {
    Stored({"WHEAT|600|700|30", "CORN|600|700|30"});
    ChargeStorageCosts(g);
    const double wheat = Units(kCo, "WHEAT");
    const double corn = Units(kCo, "CORN");
    EXPECT_TRUE(wheat == 700 || corn == 700);  // one record a month at most
    const double gone = 1400 - wheat - corn;
    if (gone > 0) {
      EXPECT_GE(gone, 4);   // 700 x 0.005, rounded
      EXPECT_LE(gone, 11);  // 700 x 0.015, rounded
      ++lost;
    }
  }
  EXPECT_GT(lost, 40);  // one in five for each of the two records
  EXPECT_LT(lost, 110);
  g.Quarter = 4;  // 700 units lose nothing in the fourth quarter
  Stored({"WHEAT|600|700|30"});
  for (int m = 0; m < 50; ++m) ChargeStorageCosts(g);
  EXPECT_EQ(Units(kCo, "WHEAT"), 700);
}

// Which records may shrink goes by their size, each size in its quarters
// (and the smallest two in part of the quarter): over 200 months a record
// that may shrink does, one that may not keeps every unit.
TEST_F(PhysicalTradeTest, EachSizeOfGrainRecordShrinksInItsOwnQuarters) {
  const struct {
    int units, quarter, cocnt;
    bool shrinks;
  } cases[] = {
      {5, 4, 500, false},   {6, 4, 500, true},    {9, 4, 500, true},    {9, 4, 600, false},
      {10, 4, 500, false},  {10, 3, 1501, true},  {29, 3, 1501, true},  {29, 3, 1500, false},
      {30, 3, 1501, false}, {30, 2, 800, true},   {49, 2, 800, true},   {50, 2, 800, false},
      {50, 1, 800, true},   {299, 1, 800, true},  {300, 1, 800, false}, {300, 3, 800, true},
      {499, 4, 800, true},  {500, 4, 800, false}, {500, 3, 800, true},
  };
  for (const auto& c : cases) {
    g.Quarter = c.quarter;
    g.COCNT = c.cocnt;
    bool shrank = false;
    for (int month = 0; month < 200 && !shrank; ++month) {
      Stored({"WHEAT|600|" + std::to_string(c.units) + "|30"});
      ChargeStorageCosts(g);
      shrank = Units(kCo, "WHEAT") < c.units;
    }
    EXPECT_EQ(shrank, c.shrinks) << c.units << " units in quarter " << c.quarter << " at tick " << c.cocnt;
  }
}

TEST_F(PhysicalTradeTest, RaisingCashStopsOnceCashIsNoLongerNegative) {
  g.OilPrice = 1;
  Stored({"OIL|600|100|5", "GOLD|600|100|5"});
  g.Cash(kCo) = -1;  // 20% of the oil brings 0.99 x 20 x 0.1 = 1.98
  EXPECT_EQ(RaiseCashFromPhys(g, kCo), 1);
  EXPECT_EQ(Units(kCo, "OIL"), 80);
  EXPECT_EQ(Units(kCo, "GOLD"), 100);
  g.Cash(kCo) = -100;  // everything goes, and still short
  EXPECT_EQ(RaiseCashFromPhys(g, kCo), 1);
  EXPECT_EQ(g.PhysLedger(0), "0");
  EXPECT_EQ(RaiseCashFromPhys(g, kCo), 0);
  Stored({"GOLD|1|100|5"});
  g.Cash(kPlayer) = -100;
  EXPECT_EQ(RaiseCashFromPhys(g, kPlayer), 0);  // players are not sold out here
}

// ---- Confiscation and liquidation ----

TEST_F(PhysicalTradeTest, GoldIsConfiscatedFromAllButTheMiners) {
  Owner(800, 50, "MINE");
  Stored({"GOLD|600|10|1", "OIL|700|5|1", "GOLD|800|10|1", "GOLD|700|20|1"});
  EXPECT_EQ(ConfiscateGold(g, 50), kOther);
  EXPECT_NEAR(static_cast<double>(g.Cash(kCo)), 1000 + 0.5 * 2, 1e-9);
  EXPECT_NEAR(static_cast<double>(g.Cash(kOther)), 1000 + 0.5 * 4, 1e-9);
  EXPECT_EQ(FindPhysRecord(g, kCo, "GOLD"), 0);
  EXPECT_EQ(FindPhysRecord(g, kOther, "GOLD"), 0);
  EXPECT_GT(FindPhysRecord(g, 800, "GOLD"), 0);
  EXPECT_GT(FindPhysRecord(g, kOther, "OIL"), 0);
  EXPECT_EQ(g.PhysLedger(0), "2");
  EXPECT_TRUE(Posted("OTHR's physical gold holdings confiscated, at 50% of value."));
  EXPECT_EQ(ConfiscateGold(g, 50), 0);  // only the miner's gold is left
}

TEST_F(PhysicalTradeTest, ASubsidiarysHoldingsMergeIntoItsParents) {
  Stored({"GOLD|600|10|1", "GOLD | 700 | 5 | 0.5", "OIL|700|3|0.2"});
  TransferPhysCommod(g, kCo, kOther);
  EXPECT_EQ(Units(kCo, "GOLD"), 15);
  EXPECT_EQ(Units(kCo, "OIL"), 3);
  EXPECT_EQ(g.PhysLedger(1), "GOLD|600|15|1.5");
  EXPECT_EQ(FindPhysRecord(g, kOther, "OIL"), 0);
  EXPECT_TRUE(Posted("Stored commodities of OTHR transferred to ACME in liquidation."));
  SellLiquidatedPhys(g, kCo);
  EXPECT_EQ(PhysHoldingValue(g, kCo, ""), 0);
}

// A holding the parent has no record of moves whole: only its owner
// changes, and the blanks around the other fields go.
TEST_F(PhysicalTradeTest, AHoldingTheParentLacksChangesOnlyItsOwner) {
  Stored({"GOLD|600|10|1", " OIL | 700 | 3 | 0.25 "});
  TransferPhysCommod(g, kCo, kOther);
  EXPECT_EQ(g.PhysLedger(2), "OIL|600|3|0.25");
}

// ---- Trading on price signals ----

class PhysLiquidationsTest : public PhysicalTradeTest {
 protected:
  PhysLiquidationsTest() {
    g.Year = 2031;
    g.SingleScreen = 0;
  }
};

TEST_F(PhysLiquidationsTest, ARandomlyPickedPlayersRecordEndsTheCall) {
  // Every record among the first ten belongs to a player: whenever the draw
  // examines one, nothing at all happens.
  std::vector<std::string> records(12, "GOLD|1|10|1");
  Stored(records);
  g.Cash(kCo) = g.Cash(kOther) = 0;  // a company drawn instead buys nothing
  int quiet = 0;
  for (int i = 0; i < 40; ++i) {
    const std::string before = g.PhysLedger(0);
    if (PhysLiquidations(g, 0) == 0 && g.PhysLedger(0) == before) ++quiet;
  }
  EXPECT_EQ(quiet, 40);
  EXPECT_EQ(g.LastPhysSeller, 0);
}

TEST_F(PhysLiquidationsTest, OnlyCompaniesAndTheCommodityFundAreChosen) {
  for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n) {
    g.ST(n) = 1;
    g.IndNum(n) = n >= kFirstFund ? 71 : 12;
    g.Cash(n) = 1000;
  }
  g.WheatPrice = 30;  // every holder of wheat sells it
  Stored({});
  for (int32_t n = kFirstFund; n <= kMaxEntity; ++n) PhysArrayUpdate(g, "WHEAT|" + std::to_string(n) + "|4|0.01", 0);
  for (int i = 0; i < 400; ++i) PhysLiquidations(g, 0);
  for (int32_t n = kFirstFund; n < 1600; ++n) EXPECT_EQ(Units(n, "WHEAT"), 4) << n;
  EXPECT_EQ(Units(1600, "WHEAT"), 0);  // chosen one time in twenty: sold
}

TEST_F(PhysLiquidationsTest, ASmallHoldingIsSoldWhole) {
  g.WheatPrice = 30;
  g.OilPrice = 2;  // no market cheap enough to buy
  g.CornPrice = 20;
  Stored({"WHEAT|600|10|0.1"});  // worth 1.5, below 300
  EXPECT_EQ(PhysLiquidations(g, kCo), -1);
  EXPECT_EQ(Units(kCo, "WHEAT"), 0);
  EXPECT_TRUE(Posted("ACME liquidates entire physical holdings of wheat @ $30.00.") ||
              Posted("ACME sells off entire physical holdings of wheat @ $30.00."));
  EXPECT_EQ(PhysLiquidations(g, 20), 0);  // a bank does not trade
}

TEST_F(PhysLiquidationsTest, ACheapMarketIsBoughtButNotGoldOutsideTheMiners) {
  g.OilPrice = 0.2f;  // oil always proposes itself
  g.GoldPrice = 3000;
  g.WheatPrice = 10;
  g.CornPrice = 10;
  g.SilverPrice = 25;
  Stored({});
  EXPECT_EQ(PhysLiquidations(g, kCo), 1);
  EXPECT_GT(Units(kCo, "OIL"), 0);
  g.Cash(kCo) = 100;  // too little to buy
  Stored({});
  EXPECT_EQ(PhysLiquidations(g, kCo), 0);
}

}  // namespace
}  // namespace tess::testing::physical_trade_test
