// A player's stored commodities are valued in millions like everyone's, but
// the money they bring goes into the player's cash and gains in dollars.
#include <gtest/gtest.h>

#include <string>

#include "tests/trading/futures_world.h"
#include "trading/gold.h"
#include "trading/physical.h"

namespace tess::testing::player_stored_goods_test {
namespace {

using platform::Answer;

// Ten units of gold (100 ounces each) at 2,000 dollars: 2 million, bought
// for 1 million.
class PlayerStoredGoodsTest : public FuturesTest {
 protected:
  PlayerStoredGoodsTest() {
    g.CurrencyCode = "USA";
    g.GoldPrice = 2000;
    g.Cash(kPlayer) = 1000;
    g.CapGains(kPlayer) = 0;
    g.PhysLedger(0) = "1";
    g.PhysLedger(1) = "GOLD|1|10|1";
  }
};

// Three units fetch 0.99 x 0.6 million: the box and the cash say the same.
TEST_F(PlayerStoredGoodsTest, TheSaleIsPaidInTheDollarsTheBoxNames) {
  hp.ui.AnswerInput("units of stored gold", "3");
  hp.ui.AnswerBox("CONFIRM STORED COMMODITY SALE", Answer::kYes);
  FrontSellPhysCommod(g, kPlayer, 1, 0, 0);
  ASSERT_FALSE(hp.ui.Boxes().empty());
  EXPECT_NE(hp.ui.Boxes().back().box.text.find(", for $594,000.00?"), std::string::npos)
      << hp.ui.Boxes().back().box.text;
  EXPECT_NEAR(static_cast<double>(g.Cash(kPlayer)), 1000 + 594000, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.CapGains(kPlayer)), 594000 - 300000, 1e-6);
}

// Gold taken at 40 % of its value pays the player 800,000 dollars.
TEST_F(PlayerStoredGoodsTest, ConfiscatedGoldIsPaidInDollars) {
  EXPECT_EQ(ConfiscateGold(g, 40), kPlayer);
  EXPECT_NEAR(static_cast<double>(g.Cash(kPlayer)), 1000 + 800000, 1e-6);
}

}  // namespace
}  // namespace tess::testing::player_stored_goods_test
