// The market stories: markets that turn against a rich player's futures,
// random commodity shocks with their notices, and the rumour of a crypto
// ban with the look at the players' crypto positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "tests/trading/futures_world.h"
#include "trading/market_setup.h"
#include "trading/market_steps.h"

namespace tess::testing::commodity_stories_test {
namespace {

class CommodityStoriesTest : public FuturesTest {
 protected:
  CommodityStoriesTest() {
    g.Quarter = 2;  // two away from the notice quarter of a fresh run
    g.COCNT = 435;
    g.PLAYER = 1;
    g.RichPlayerThreshold = 5000000;
    g.PlayerStatus(1) = "Alice";
    g.IsComputer(1) = 0;
    g.Cash(1) = 25000000;
    g.TradingLevel(1) = 1000;  // no raise of the trading level to announce
    g.IsComputer(2) = 1;
    g.ST(2) = 1;
    g.CapGains(1) = 500000;
    g.FedRate = 5;
    g.GDPTarget = 2;
    g.MktValue(kCo) = 10;
    g.Shares(kCo) = 1;
  }
  // The player's one futures record, beside a small record of the computer
  // player.
  void Futures(const std::string& name, double contracts, double notional, double price) {
    Records({Rec(name, 1, contracts, 9, 2030, notional, price), Rec("CORN", 2, 1, 9, 2030, 25000, 5)});
  }
};

TEST_F(CommodityStoriesTest, ARichPlayerLongGoldSeesGoldFall) {
  Futures("GOLD", 25, 3000000, 1200);  // gold is at 1,500 now
  g.GoldCrisis = 9;  // a standing flag: the run goes ahead
  g.CommodCarry(2) = 50;
  MarketHeadlines(g);
  EXPECT_FLOAT_EQ(g.GoldPrice, 1500 * 0.93f);
  EXPECT_GE(g.GoldFloor, 0.8f * g.GoldPrice);
  EXPECT_LE(g.GoldFloor, 0.9f * g.GoldPrice);
  EXPECT_FLOAT_EQ(g.GoldCeiling, 1.1f * g.GoldFloor);
  EXPECT_FLOAT_EQ(g.GoldTarget, g.GoldFloor);
  EXPECT_EQ(g.GoldCrisis, 1);  // long: pressure downward, by player 1
  EXPECT_EQ(g.CommodCarry(2), 10);
  EXPECT_FLOAT_EQ(g.SilverPrice, 20);
  EXPECT_NE(g.CommodStep, 0);
}

TEST_F(CommodityStoriesTest, AShortIndexPositionLiftsTheWholeMarket) {
  Futures("STOCKS", -100, 6000000, 5000);
  g.IndexCrisis = 1;
  g.MktValue(700) = 20;
  g.ST(700) = 0;  // not active: left alone
  g.PricePremium(kCo) = 10;
  MarketHeadlines(g);
  EXPECT_FLOAT_EQ(g.FedRate, 4);
  EXPECT_FLOAT_EQ(g.GDPTarget, 3);
  EXPECT_DOUBLE_EQ(g.MktValue(kCo), 10 * 1.07);
  EXPECT_EQ(g.PricePremium(kCo), 11);
  EXPECT_DOUBLE_EQ(g.MktValue(700), 20);
  EXPECT_DOUBLE_EQ(g.StockIndex, 5000 * 1.04);
  EXPECT_EQ(g.IndexCrisis, -1);
  EXPECT_GE(g.CommodStep, 1590);  // 435 - 500 is below 15
  bool told = false;
  for (long i = 1; i <= 60; ++i) told = told || g.Headlines(i).rfind("Stocks ", 0) == 0;
  EXPECT_TRUE(told);
}

TEST_F(CommodityStoriesTest, TextsGoOutOnlyTwoQuartersFromTheLastNotice) {
  const struct {
    int32_t quarter, last_notice;
    bool posted;
  } cases[] = {{2, 0, true}, {3, 1, true}, {1, 3, true}, {1, 0, false}, {3, 0, false}, {2, 2, false}};
  for (const auto& c : cases) {
    Futures("STOCKS", -100, 6000000, 5000);
    g.Headlines.Clear();
    g.IndexCrisis = 1;
    g.Quarter = c.quarter;
    g.LastMoveNoticeQuarter = c.last_notice;
    g.StockIndex = 5000;
    MarketHeadlines(g);
    EXPECT_DOUBLE_EQ(g.StockIndex, 5000 * 1.04) << c.quarter;  // the market moves in any case
    EXPECT_EQ(Headlines() > 0, c.posted) << c.quarter << " " << c.last_notice;
  }
}

TEST_F(CommodityStoriesTest, APlayerBelowTheThresholdMovesNothing) {
  Futures("GOLD", 25, 3000000, 1200);  // gold is at 1,500 now
  g.GoldCrisis = 9;
  g.Cash(1) = 1000000;
  MarketHeadlines(g);
  EXPECT_FLOAT_EQ(g.GoldPrice, 1500);
  EXPECT_EQ(g.GoldCrisis, 0);  // the run clears the flags
  EXPECT_EQ(g.CommodStep, 0);
}

// A shock with a human player holding futures and pop-ups on: its text is
// shown through the pop-up and posted.
TEST_F(CommodityStoriesTest, AShockIsShownToAPlayerHoldingFutures) {
  Futures("CORN", 2, 40000, 4);  // a gain: the player holds futures
  g.GoldCrisis = -1;
  int runs = 0;
  while (g.CommodStep == 0 && runs < 2000) {
    g.COCNT = 1001;
    CommodShocks(g);
    ++runs;
  }
  ASSERT_NE(g.CommodStep, 0);
  const double move = g.GoldPrice / 1500.0;
  EXPECT_TRUE((move >= 1.099 && move <= 1.151) || (move >= 0.849 && move <= 0.901)) << move;
  ASSERT_EQ(hp.processes.Notices().size(), 1u);
  EXPECT_TRUE(Posted(hp.processes.Notices()[0]) || Posted(hp.processes.Notices()[0] + "."));
  EXPECT_EQ(g.LastShockNoticeQuarter, 2);
  g.CommodStep = 0;  // the next shock in this quarter goes unannounced
  g.GoldCrisis = -1;
  while (g.CommodStep == 0) CommodShocks(g);
  EXPECT_EQ(hp.processes.Notices().size(), 1u);
}

TEST_F(CommodityStoriesTest, AShockFlagIsArmedBeforeAnyPriceMoves) {
  Records({});
  int armed = 0;
  for (int i = 0; i < 4000 && armed == 0; ++i) {
    CommodShocks(g);
    armed = (g.OilMarketCrisis != 0) + (g.GoldCrisis != 0) + (g.SilverCrisis != 0) + (g.GrainCrisis != 0);
  }
  EXPECT_EQ(armed, 1);
  EXPECT_FLOAT_EQ(g.GoldPrice, 1500);
  EXPECT_FLOAT_EQ(g.OilPrice, 0.8f);
  EXPECT_EQ(g.CommodStep, 0);
}

// ---- The crypto-ban rumour ----

class CryptoRumourTest : public CommodityStoriesTest {
 protected:
  static constexpr int32_t kTrust = 1579;
  CryptoRumourTest() {
    Owner(kTrust, 71, "BTCT");
    g.MktValue(kTrust) = 5;  // $500 a share
    g.Shares(kTrust) = 0.01;
    Records({});
  }
  std::vector<std::string> RumourNotices() const {
    std::vector<std::string> told;
    for (const std::string& n : hp.processes.Notices())
      if (n.rfind("Rumor on Wall Street: ", 0) == 0) told.push_back(n);
    return told;
  }
  int Rumours() const {
    int n = 0;
    for (long i = 1; i <= 60; ++i) n += g.Headlines(i).rfind("Rumor on Wall Street: ", 0) == 0 ? 1 : 0;
    return n;
  }
};

TEST_F(CryptoRumourTest, TheRumourComesAtMostTwiceAfterTwoYearsAndAlternates) {
  g.Year = g.StartYear + 1;
  for (int i = 0; i < 100; ++i) CryptoBanRumor(g, 0);
  EXPECT_EQ(Rumours(), 0);
  g.Year = g.StartYear + 2;
  g.SuppressPopupSetting = 1;
  for (int i = 0; i < 100; ++i) CryptoBanRumor(g, 0);
  EXPECT_EQ(Rumours(), 0);
  g.SuppressPopupSetting = 0;
  for (int i = 0; i < 200; ++i) CryptoBanRumor(g, 0);
  EXPECT_EQ(Rumours(), 2);
  const std::vector<std::string> told = RumourNotices();
  ASSERT_EQ(told.size(), 2u);
  const bool china_first = told[0].find("China") != std::string::npos;
  EXPECT_NE(told[1].find(china_first ? "U.S." : "China"), std::string::npos);
  EXPECT_EQ(g.BanRumorCount, 2);
}

TEST_F(CryptoRumourTest, OnlyALongPositionInTheTrustsCountsAsExposed) {
  g.Year = g.StartYear;  // no rumour in the way
  g.HoldCorp(0, 1) = 1;
  g.HoldCorp(1, 1) = kTrust;
  g.HoldShares(1, 1) = -30000;  // short: not exposed
  CryptoBanRumor(g, 0);
  EXPECT_EQ(g.CryptoBan, 0);
  g.HoldShares(1, 1) = 30000;  // $15,000,000 long
  CryptoBanRumor(g, 0);
  EXPECT_EQ(g.CryptoBan, -1);
  CryptoBanRumor(g, 1);
  EXPECT_EQ(g.CryptoBan, 1);
  CryptoBanRumor(g, 0);  // a ban stands: nothing changes
  EXPECT_EQ(g.CryptoBan, 1);
  g.CryptoBan = 2;  // the ban story is over
  CryptoBanRumor(g, 0);
  EXPECT_EQ(g.CryptoBan, 2);
}

}  // namespace
}  // namespace tess::testing::commodity_stories_test
