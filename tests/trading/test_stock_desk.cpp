#include "trading/stock_desk.h"

#include "tests/trading/desk_fixture.h"

namespace tess::testing {
namespace {

class StockDeskTest : public DeskTest {};

TEST_F(StockDeskTest, CashPurchaseBooksSharesCostAndCountsATrade) {
  ScriptPurchase("100");
  FrontTradeStock(g, 1, 0);
  EXPECT_TRUE(errors.empty()) << errors.front().routine << " " << errors.front().number;

  const auto& quote = Box("ACME Stock Quotation");
  EXPECT_TRUE(Has(quote.text, "Quoted Prices (Bid / Ask):  Bid 49.95 / Ask 50.05\r"));
  EXPECT_TRUE(Has(quote.text, "DO YOU WANT TO PLACE AN ORDER TO BUY THIS STOCK?"));
  ASSERT_EQ(hp.ui.Inputs().size(), 1u);
  EXPECT_EQ(hp.ui.Inputs()[0].default_text, "1,997");
  EXPECT_TRUE(Has(hp.ui.Inputs()[0].prompt, "You have enough buying power to buy 1,997 shares of Acme Widgets (ACME):"));
  EXPECT_TRUE(Has(Box("Review Terms of Proposed Purchase").text, "for a total purchase price of $5,015.00."));

  EXPECT_DOUBLE_EQ(g.Cash(P), 94985);
  EXPECT_EQ(g.HoldCorp(1, P), C);
  EXPECT_EQ(g.HoldShares(1, P), 100);
  EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(1, P)), 5015);
  const auto& letter = Box("STOCK TRADE CONFIRMATION");
  EXPECT_TRUE(Has(letter.text, "Gilt & Fenn\rInvestment Brokers and Advisers\r1 Wall Street\r"));
  EXPECT_TRUE(Has(letter.text, "You have purchased 100 shares of Acme Widgets (ACME) at $50.05 per share, for a total "
                               "cost of $5,015.00, including a commission of $10.00."));
  EXPECT_TRUE(Headline("Ann buys 100 shares of ACME at $50.05 a share."));
  EXPECT_EQ(g.TurnTrades, 1);
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

}  // namespace
}  // namespace tess::testing
