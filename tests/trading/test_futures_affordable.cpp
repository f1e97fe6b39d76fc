// How many contracts a new futures position may take on the buyer's funds:
// 99 % of the funds less the commission, over the 5 % deposit of one
// contract, rounded.
#include <gtest/gtest.h>

#include <string>

#include "futures_order_world.h"
#include "market/valuation.h"
#include "trading/futures_desk.h"

namespace tess::testing::futures_affordable_test {
namespace {

// Gold is quoted at an ask of 1,515.00 and a bid of 1,485.00: one contract
// of 100 ounces needs a deposit of 7,575 to buy and of 7,425 to sell short.
// The funds are set to 13.55 deposits beyond the commission of 35: without
// the 1 % kept back that would round to 14.
TEST(FuturesAffordable, TheFundsBuyNinetyNinePercentOfTheirDeposits) {
  const struct {
    bool buy;
    double deposit;
    const char* notice;
    const char* sentence;  // 0.99 x 13.55 = 13.41: 13 contracts
  } cases[] = {
      {true, 7575, "Notice Re Purchase of Gold Futures", "(Funds are sufficient to buy 13 contracts on 5% margin)"},
      {false, 7425, "Notice Re Short Sale of Gold Futures", "(Funds are sufficient to sell 13 contracts on 5% margin)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notice);
    FuturesOrderWorld w;
    w.g.TradingLevel(P) = 0;  // no margin credit: the funds are the cash
    w.g.Cash(P) = 35 + 13.55 * c.deposit;
    CorpInfoItems(w.g, P);
    ASSERT_NEAR(w.g.BorrowPower, 35 + 13.55 * c.deposit, 0.01);
    w.PickLine(FuturesOrderWorld::kFirstMonthRow);
    w.hp.ui.AnswerBox(c.notice, Answer::kOk);
    w.hp.ui.AnswerInput("contracts for", "");
    if (c.buy)
      FrontBuyCommod(w.g, 1, P, 0);
    else
      FrontSellCommod(w.g, 1, P, 0);
    ASSERT_EQ(w.hp.ui.Inputs().size(), 1u);
    EXPECT_TRUE(w.Has(w.hp.ui.Inputs()[0].prompt, c.sentence)) << w.hp.ui.Inputs()[0].prompt;
    EXPECT_EQ(w.hp.ui.Inputs()[0].default_text, "13 contracts");
    EXPECT_EQ(w.g.FuturesLedger(1), "");
  }
}

}  // namespace
}  // namespace tess::testing::futures_affordable_test
