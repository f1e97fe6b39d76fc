// The stock funds' trading, the commodity fund's opening positions, the
// revival of fund slots and the upkeep of the non-stock funds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/trading/fund_world.h"
#include "trading/contract_ledger.h"
#include "trading/funds.h"
#include "trading/futures/futures_record.h"
#include "trading/market_steps.h"

namespace tess::testing::fund_trading_test {
namespace {

class FundTradingTest : public FundWorld {
 protected:
  static constexpr int32_t kFund = 1590;  // health care
  static constexpr int32_t kPick = 300;   // a health-care company
};

// The budget, a fifth of the cash, buys whole points of the one company
// that fits: 2..10 as they come, 11..35 cut to 6..10, more refused; a fund
// with 13 or more holdings buys nothing.
TEST_F(FundTradingTest, NewHoldingsAreSizedByTheBudgetAndNeedAFreeTable) {
  const struct {
    int32_t holdings;
    double cash;
    int64_t least, most;
  } cases[] = {
      {12, 250, 5, 5},     // 5 points
      {12, 1000, 6, 10},   // 20 points, cut
      {12, 1800, 0, 0},    // 36 points, refused
      {12, 50, 0, 0},      // 1 point
      {13, 250, 0, 0},
      {14, 250, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cash);
    Fund(kFund, "HLTF", c.cash);
    NoHoldings(kFund);
    Stakes(kFund, c.holdings, 400, 7);
    Company(kPick, 21, "PICK", 1000, 10);
    ETFBuyStocks(g);
    EXPECT_GE(Stake(kFund, kPick), c.least);
    EXPECT_LE(Stake(kFund, kPick), c.most);
  }
}

TEST_F(FundTradingTest, AMisfitIsSoldWholeOneACallAndAHoldingCompanyStays) {
  Fund(kFund, "HLTF", 1000);
  Company(1471, 70, "HOLD");
  Company(500, 7, "OILX");
  Company(501, 7, "OILY");
  Company(kPick, 21, "PICK");
  Hold(kFund, 1, 1471, 5);
  Hold(kFund, 2, kPick, 4);
  Hold(kFund, 3, 500, 6);
  Hold(kFund, 4, 501, 3);
  ETFSellMisfit(g, kFund);
  EXPECT_EQ(Stake(kFund, 500), 0);
  EXPECT_EQ(Stake(kFund, 501), 3);
  ETFSellMisfit(g, kFund);
  EXPECT_EQ(Stake(kFund, 501), 0);
  ETFSellMisfit(g, kFund);
  EXPECT_EQ(Stake(kFund, 1471), 5);
  EXPECT_EQ(Stake(kFund, kPick), 4);
}

TEST_F(FundTradingTest, OnlyAFullTableDropsAHolding) {
  for (int32_t holdings : {14, 15}) {
    SCOPED_TRACE(holdings);
    Fund(kFund, "HLTF", 1000);
    NoHoldings(kFund);
    Stakes(kFund, holdings, 400, 21);
    ETFDropHolding(g);
    int32_t held = 0;
    for (int32_t k = 1; k <= 15; ++k) held += Stake(kFund, 400 + k) > 0 ? 1 : 0;
    EXPECT_EQ(held, 14);  // a full table gives one up, fourteen stay as they are
  }
}

// A cash-rich fund adds a point to each holding except its largest, those
// above 9 percent and those dearer than 35 % of its cash.
TEST_F(FundTradingTest, AddingToPositionsSkipsTheLargestTheBigAndTheDear) {
  Fund(kFund, "HLTF", 5000);
  Stakes(kFund, 11, 400, 21);
  g.HoldShares(1, kFund) = 8;     // the largest
  g.MktValue(401) = 300;
  g.HoldShares(2, kFund) = 10;    // above 9 percent
  g.MktValue(403) = 2000;         // dearer than 35 % of the cash
  EXPECT_EQ(ETFAddToPositions(g, kFund, 0), 1);
  EXPECT_EQ(Stake(kFund, 401), 8);
  EXPECT_EQ(Stake(kFund, 402), 10);
  EXPECT_EQ(Stake(kFund, 403), 1);
  for (int32_t c = 404; c <= 411; ++c) EXPECT_EQ(Stake(kFund, c), 2) << c;
  EXPECT_TRUE(Posted("Exchange-Traded Fund HLTF adds to its holdings in eight stocks.") ||
              PostedPart("Exchange-Traded Fund HLTF commits $"))
      << g.Headlines(1);
}

TEST_F(FundTradingTest, AddingToPositionsNeedsElevenHoldings) {
  Fund(kFund, "HLTF", 5000);
  Stakes(kFund, 10, 400, 21);
  EXPECT_EQ(ETFAddToPositions(g, kFund, 0), 0);
  EXPECT_EQ(Stake(kFund, 405), 1);
  EXPECT_EQ(Headlines(), 0);
}

// ---- The commodity fund ----

TEST_F(FundTradingTest, TheCommodityFundOpensFivePositionsInTheFirstQuarterOnly) {
  const struct {
    int32_t quarter;
    long records_before;
    size_t opened;
  } cases[] = {{1, 0, 5}, {1, 501, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.records_before);
    g.Year = g.StartYear;
    g.Quarter = c.quarter;
    g.COCNT = 1600;
    Fund(1600, "MATF", 10000);
    std::vector<std::string> other(static_cast<size_t>(c.records_before), Rec("GOLD", kCo, 1, 6, 2031, 150000, 1500));
    Records(other);
    CommodFundBuys(g);
    const std::vector<std::string> mine = FuturesOf(1600);
    ASSERT_EQ(mine.size(), c.opened);
    double margin = 0;
    std::vector<std::string> names;
    for (const std::string& r : mine) {
      const futures::Record f = futures::Parse(r);
      names.push_back(f.name);
      EXPECT_GE(f.contracts, 2);
      EXPECT_LE(f.notional, 0.2 * 10000) << r;
      EXPECT_TRUE(f.notional >= 0.15 * 10000 || f.contracts == 10000) << r;  // a fifth, or the most contracts
      EXPECT_GE(f.year, g.Year + 2);
      margin += 0.05 * f.notional;
    }
    if (c.opened == 0) continue;
    EXPECT_EQ(names, (std::vector<std::string>{"OIL", "GOLD", "SILVER", "WHEAT", "CORN"}));
    EXPECT_NEAR(static_cast<double>(g.CommodMargin(1600)), margin, 0.01);
    EXPECT_NEAR(g.Cash(1600), 10000 - 1.2 * margin, 0.01);
  }
}

// After the first quarter the fund only hedges, three times, each time
// with the seed moved on so that the hedge draws another commodity.
TEST_F(FundTradingTest, LaterTheCommodityFundHedgesThreeTimesWithTheSeedMovedOn) {
  g.Year = g.StartYear;
  g.Quarter = 2;
  g.COCNT = 1600;
  Fund(1600, "MATF", 10000);
  Records(std::vector<std::string>{});
  const auto seed = g.Seed;
  CommodFundBuys(g);
  EXPECT_EQ(g.Seed, seed + 3);
  std::vector<std::string> names;
  for (const std::string& r : FuturesOf(1600)) names.push_back(futures::Parse(r).name);
  EXPECT_NE(names, (std::vector<std::string>{"OIL", "GOLD", "SILVER", "WHEAT", "CORN"}));
}

// ---- Revival ----

TEST_F(FundTradingTest, AGoneSlotIsRevivedButNeverTheCommodityFundOrALeveragedOne) {
  const struct {
    int32_t gone;
    bool revived;
  } cases[] = {{1590, true}, {1582, true}, {1600, false}, {1584, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gone);
    ClearNews();
    Fund(c.gone, "DEAD", 0);
    g.ST(c.gone) = 2;
    g.BA(c.gone) = 0;
    ReviveFunds(g);
    EXPECT_EQ(g.ST(c.gone), c.revived ? 1 : 2);
    EXPECT_EQ(Posted("DEAD revived, raises funds and re-enters fund (ETF) industry."), c.revived);
    if (!c.revived) continue;
    EXPECT_GE(g.Cash(c.gone), 0);
    EXPECT_GE(g.BA(c.gone), 11);
    EXPECT_LE(g.BA(c.gone), 60);
    EXPECT_GE(g.FundAdviser(c.gone), 86);
    EXPECT_LE(g.FundAdviser(c.gone), 120);
    EXPECT_EQ(g.SubsidSince(c.gone), g.Year);
    g.ST(c.gone) = 0;
  }
}

// ---- The non-stock funds ----

TEST_F(FundTradingTest, ANonStockFundKeepsTheBaseFeeAndEndsItsSwaps) {
  Fund(1582, "IGBF", 1000);
  Company(500, 7, "OILX");
  Company(501, 7, "OILY");
  g.SwapLedger(0) = "2";
  g.SwapLedger(1) = "500|501|4.50|P|2031.1|2035.4|100";
  g.SwapLedger(2) = "500|1582|4.50|P|2031.1|2035.4|100";
  g.COCNT = 1582;
  NonStockFundUpkeep(g);
  EXPECT_FLOAT_EQ(g.FundFee(1582), 0.2f);
  EXPECT_TRUE(Posted("OILX and IGBF agree to terminate interest rate swap derivative."));
  EXPECT_EQ(g.SwapLedger(1), "500|501|4.50|P|2031.1|2035.4|100");
  EXPECT_EQ(StatedCount(g.SwapLedger), 1);
}

TEST_F(FundTradingTest, StakesOfOtherNonStockFundsAndInALeveragedFundAreSold) {
  Fund(1584, "LEVF", 1000);
  Fund(1581, "GOVB", 1000);
  Fund(1590, "HLTF", 1000);
  Company(500, 7, "OILX");
  Hold(1581, 1, 500, 4);
  Hold(1590, 1, 1584, 3);
  g.COCNT = 1584;
  NonStockFundUpkeep(g);
  EXPECT_EQ(Stake(1581, 500), 0);
  EXPECT_EQ(Stake(1590, 1584), 0);
}

}  // namespace
}  // namespace tess::testing::fund_trading_test
