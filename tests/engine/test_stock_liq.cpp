// Forced stock sales: a player's lots and block discount, a corporation's
// sales and the price pressure they put on the company sold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/finance/liquidity.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::stock_liq_test {
namespace {

constexpr int32_t kCo = 500;
constexpr int32_t kHeld = 600;

class StockLiqTest : public BooksTest {
 protected:
  // The fourth argument of Corp ends up in MktValue, which the tests read back as the price. A
  // test that needs another price calls Corp again or sets MktValue itself.
  StockLiqTest() {
    Corp(kCo, 7, "SEVN");
    Corp(kHeld, 8, "HELD", 10);  // 10.00 a share
  }
  // Reads PriceText as it stands at the call, so an expected headline has to be built after
  // StockLiq has run.
  std::string Quote() const { return g.PriceText; }
};

TEST_F(StockLiqTest, APlayersLotsShrinkWithTheHolding) {
  // A cost of 3,000 for 600 shares is 5 a share, so each share sold at 10 adds 5 to the gains and
  // takes 5 off the remaining cost.
  PlayerHolds(1, kHeld, 600, 3000);
  g.Cash(1) = -1500;
  g.CapGains(1) = 0;
  // The 600 in the result is the company number kHeld, not the share count: the corporation's sale
  // of a 2 percent stake returns the same text.
  EXPECT_EQ(StockLiq(g, 1), "600^");
  // 100 shares, then 20 at a time once 500 are left: 160 sold for 1,600.
  EXPECT_EQ(g.HoldShares(1, 1), 440);
  EXPECT_DOUBLE_EQ(g.Cash(1), 100);
  EXPECT_NEAR(static_cast<double>(g.HoldCost(1, 1)), 440 * 5, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.CapGains(1)), 160 * 5, 1e-6);
  EXPECT_TRUE(Posted("Player1 forced to sell 160 shares of HELD stock at $" + Quote() + " a share."));
  EXPECT_DOUBLE_EQ(g.MktValue(kHeld), 10);  // a player's lots leave the price alone
}

// Cash goes from -20 to 20, so the share priced at 50 brought in 40; less its cost of 4, the gain
// is 36. Player 2's headline says "sells" where player 1's says "forced to sell".
TEST_F(StockLiqTest, AComputerPlayerSellsAndTheLastShareFetchesTenLess) {
  PlayerHolds(2, kHeld, 1, 4);
  g.MktValue(kHeld) = 50;
  g.Cash(2) = -20;
  g.CapGains(2) = 0;
  StockLiq(g, 2);
  EXPECT_DOUBLE_EQ(g.Cash(2), 20);
  EXPECT_NEAR(static_cast<double>(g.CapGains(2)), 36, 1e-6);
  EXPECT_EQ(g.HoldCorp(1, 2), 0);
  EXPECT_EQ(g.HoldCorp(0, 2), 0);
  EXPECT_TRUE(Posted("Player2 sells 1 share of HELD stock at $" + Quote() + " a share."));
}

TEST_F(StockLiqTest, ALargeBlockMarksTheCompanyDownByTheSharesNeeded) {
  const struct {
    int64_t held;
    double cash;
    int tier;
  } cases[] = {
      {7500, -200000, 0},       // not a large holding
      {20000, -100000, 0},      // 5,000 needed
      {20000, -200000, 1},      // 10,000 needed
      {2000000, -1200000, 2},   // 60,000
      {2000000, -2100000, 3},   // 105,000
      {2000000, -6000000, 4},   // 300,000
      {2000000, -11000000, 5},  // 550,000
      {2000000, -30000000, 6},  // 1,500,000
  };
  // The shares needed are the debt divided by the price of 20: 1,200,000 / 20 = 60,000 gives tier
  // 2, so the value falls 2 percent to 19.6 and the premium to -4. Price and premium are reset for
  // each row, or one markdown would carry into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cash);
    Corp(kHeld, 8, "HELD", 20);
    g.PricePremium(kHeld) = 0;
    PlayerHolds(1, kHeld, c.held);
    g.Cash(1) = c.cash;
    StockLiq(g, 1);
    EXPECT_NEAR(g.MktValue(kHeld), 20 * (1 - 0.01 * c.tier), 1e-9);
    EXPECT_EQ(g.PricePremium(kHeld), -2 * c.tier);
  }
}

TEST_F(StockLiqTest, ACompanyPricedAtZeroIsNotSoldInABlock) {
  // With a price of zero, no number of shares could cover the debt, so the call must return an
  // empty list, leave holding and cash alone and report no error.
  g.MktValue(kHeld) = 0;
  PlayerHolds(1, kHeld, 10000, 500);
  g.Cash(1) = -100;
  EXPECT_EQ(StockLiq(g, 1), "");
  EXPECT_EQ(g.HoldShares(1, 1), 10000);
  EXPECT_DOUBLE_EQ(g.Cash(1), -100);
  EXPECT_TRUE(errors.empty());
}

TEST_F(StockLiqTest, ACorporationSellsAPercentThenTheLastWholeBelowTheNewPrice) {
  Corp(kHeld, 8, "HELD", 100);
  CorpHolds(kCo, kHeld, 2, 40);
  // The first point sells at 100 and leaves cash at -50, so a second is needed. By then the price
  // is 99.5, and the last point fetches 99.4005.
  g.Cash(kCo) = -150;
  g.WorkingCapital(kCo) = 100;
  g.GR(kCo) = 40;  // above 20 x RND: one point lost per lot
  EXPECT_EQ(StockLiq(g, kCo), "600^");
  EXPECT_NEAR(g.Cash(kCo), -150 + 100 + 0.999 * 99.5, 1e-9);
  EXPECT_NEAR(g.MktValue(kHeld), 100 * 0.995 * 0.995, 1e-9);
  // Each point cost 20, and each gain is rounded by itself: 80 plus 79.4005 rounded to 79 makes
  // 159.
  EXPECT_EQ(g.XORD(kCo), std::llround(100 - 20.0) + std::llround(0.999 * 99.5 - 20));
  EXPECT_EQ(g.HoldCorp(1, kCo), 0);
  EXPECT_EQ(g.HoldCorp(0, kCo), 0);
  EXPECT_EQ(g.GR(kCo), 38);
  EXPECT_TRUE(Posted("SEVN forced to sell 2% of HELD stock at $" + Quote() + "."));
}

// Growth is lost only by a company with more than 50 of working capital;
// equipment does not count.
TEST_F(StockLiqTest, ASellerWithLittleWorkingCapitalKeepsItsGrowth) {
  Corp(kHeld, 8, "HELD", 100);
  CorpHolds(kCo, kHeld, 2, 40);
  g.Cash(kCo) = -150;
  g.WorkingCapital(kCo) = 50;
  g.BusinessAssets(kCo) = 1000;
  g.GR(kCo) = 40;
  StockLiq(g, kCo);
  // Shows that the stake really was sold, so the unchanged growth below is not the result of an
  // idle call.
  EXPECT_EQ(g.HoldCorp(1, kCo), 0);
  EXPECT_EQ(g.GR(kCo), 40);
}

TEST_F(StockLiqTest, ACorporationsSalesStopPressingThePriceAtTheFloor) {
  Corp(kHeld, 8, "HELD", 100);
  CorpHolds(kCo, kHeld, 45);
  // The debt is far more than 45 points at 100 or less can bring, so the whole stake goes, one
  // point at a time. After 44 lots the price is still about 80.2.
  g.Cash(kCo) = -1e6;
  StockLiq(g, kCo);
  // The 45th lot takes it to 79.8, below 80 % of 100: it is set to 80.8.
  EXPECT_NEAR(g.MktValue(kHeld), 80.8, 1e-9);
  EXPECT_EQ(g.HoldCorp(1, kCo), 0);
}

TEST_F(StockLiqTest, SellingOutOfAnEightyPercentStakeRecapturesItsExcessLoss) {
  Corp(kHeld, 8, "HELD", 100);
  // A cost of -100 over 80 points is -1.25 a point. Selling one leaves -98.75 on the other 79,
  // which is taken into PL as 98.75 while the cost is set to zero.
  CorpHolds(kCo, kHeld, 80, -100);
  g.Cash(kCo) = -10;
  g.PL(kCo) = 0;
  StockLiq(g, kCo);
  EXPECT_EQ(g.HoldShares(1, kCo), 79);
  EXPECT_EQ(g.HoldCost(1, kCo), 0);
  EXPECT_NEAR(g.PL(kCo), 100 - 100.0 / 80, 1e-9);
}

TEST_F(StockLiqTest, WithCashInHandNothingIsSoldButAnInsurerStillLosesGrowth) {
  const struct {
    int gr, after;
  } cases[] = {{10, 4}, {-4, -7}, {-5, -5}};
  // Cash of exactly zero is not a debt, so both holdings stay. Growth of -4 can still drop past
  // -5, to -7, but growth already at -5 is left as it is.
  for (const auto& c : cases) {
    Corp(100, 2, "INSR");
    g.GR(100) = static_cast<int16_t>(c.gr);
    CorpHolds(100, kHeld, 5);
    g.HoldCorp(2, 100) = kCo;
    g.HoldShares(2, 100) = 3;
    g.Cash(100) = 0;
    EXPECT_EQ(StockLiq(g, 100), "") << c.gr;
    EXPECT_EQ(g.GR(100), c.after) << c.gr;
    EXPECT_EQ(g.HoldShares(1, 100), 5);
  }
  EXPECT_EQ(g.Headline, "");
}

}  // namespace
}  // namespace tess::testing::stock_liq_test
