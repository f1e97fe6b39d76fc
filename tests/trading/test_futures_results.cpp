// What a player is told and taxed on for futures: the price an order trades
// at against the futures price that values the position, and the results
// of a position's sales, which add up to the cash it made or lost, both
// commissions included.
#include <gtest/gtest.h>

#include <string>

#include "futures_order_world.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"
#include "trading/futures_desk.h"

namespace tess::testing::futures_results_test {
namespace {

constexpr const char* kConfirmation = "GOLD FUTURES TRADE CONFIRMATION";

class FuturesResultsTest : public ::testing::Test, public FuturesOrderWorld {
 protected:
  double Worth() const { return g.Cash(P) + static_cast<double>(g.CommodMargin(P)); }
};

// Bought at the ask, 1 % above the futures price, or sold short at the
// bid, 1 % below: the notice says which, so that the loss the position
// shows at once can be traced.
TEST_F(FuturesResultsTest, TheOrderNoticeNamesThePriceTradedAndTheFuturesPrice) {
  const struct {
    const char* notice;
    int order;  // 1 buys, 2 sells short
    const char* said;
  } cases[] = {
      {"Notice Re Purchase of Gold Futures", 1,
       "US$ 1,515.00 is the asked price, 1% above the futures price of US$ 1,500.00, at which the position is "
       "valued: it starts with a loss of that difference."},
      {"Notice Re Short Sale of Gold Futures", 2,
       "US$ 1,485.00 is the bid price, 1% below the futures price of US$ 1,500.00, at which the position is "
       "valued: it starts with a loss of that difference."},
  };
  for (const auto& c : cases) {
    ScriptNewPosition(c.notice, "1");
    if (c.order == 1) {
      FrontBuyCommod(g, 1, P, 0);
    } else {
      FrontSellCommod(g, 1, P, 0);
    }
    EXPECT_TRUE(Has(Box(c.notice).text, c.said)) << Box(c.notice).text;
  }
  ExpectNoErrors();
}

// Five contracts bought, two sold, then the other three: the results
// booked as realised add up to what the position did to the player's cash
// and margin account, the commissions of the purchase and of both sales
// included. The purchase's commission is booked with the last sale.
TEST_F(FuturesResultsTest, TheResultsOfAPositionsSalesAddUpToItsCashEffect) {
  const double worth = Worth();
  ScriptNewPosition("Notice Re Purchase of Gold Futures", "5");
  FrontBuyCommod(g, 1, P, 0);
  ASSERT_EQ(futures::Parse(g.FuturesLedger(1)).contracts, 5);
  Market(g.GoldPrice, g.GoldTarget, g.GoldFloor, g.GoldCeiling, 1400, 700, 3000);
  hp.ui.AnswerInput("do you wish to sell?", "2");
  hp.ui.AnswerBox(kConfirmation, Answer::kOk);
  FrontSellCommod(g, 2, P, 1);
  // So far all but the purchase's 35.00 commission.
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), Worth() - worth + 35, 1e-6);
  hp.ui.AnswerInput("do you wish to sell?", "3");
  hp.ui.AnswerBox(kConfirmation, Answer::kOk);
  FrontSellCommod(g, 2, P, 1);
  EXPECT_EQ(g.FuturesLedger(0), "0");
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), Worth() - worth, 1e-6);
  EXPECT_LT(g.CapGains(P), 0);
  ExpectNoErrors();
}

}  // namespace
}  // namespace tess::testing::futures_results_test
