/*
 * Exercises stock sales made through FrontTradeStock, from the first quotation to the confirmation
 * letter. Each test sets up a holding, queues the player's dialog answers, runs the trade desk
 * once, then reads back both the text that was shown and the resulting cash, holdings and gains.
 * The answers must be queued before the call, since the desk takes them while it runs. Unless a
 * test changes the market value, the figures rest on a price of 49.95 a share and a flat
 * commission of 10. Tests that loop over cases build a new TradingWorld for each one, so that no
 * cash, holding or queued answer carries over.
 */
#include <string>

#include "platform/ui.h"
#include "tests/trading/desk_fixture.h"
#include "text/single.h"
#include "trading/stock_desk.h"

namespace tess::testing::stock_sale_test {
namespace {

class StockSaleTest : public DeskTest {
 protected:
  // Starts at 1 so that both outcomes can be seen: a sale of the whole position must bring it to
  // 0, a partial sale must leave it at 1.
  StockSaleTest() { g.Form25Open = 1; }
};

TEST_F(StockSaleTest, WholeSaleClearsTheSlotAndBooksTheGain) {
  // The last argument is the cost of the whole lot, not of one share: 4000 for 100 shares gives
  // the average of $40.00 in the review.
  Hold(P, 1, C, 100, 4000);
  ScriptSale("100");
  FrontTradeStock(g, 2, 0);
  ExpectNoErrors();
  EXPECT_TRUE(Has(Box("Stock Quotation").text, "(You currently own 100 shares)\r\rThere is a commission"));
  // The input box offers the whole holding as its default.
  EXPECT_EQ(hp.ui.Inputs()[0].default_text, "100");
  EXPECT_EQ(hp.ui.Inputs()[0].prompt,
            "You currently own 100 shares of Acme Widgets. Enter below the number of shares you wish to sell:");
  EXPECT_TRUE(Has(Box("Review Terms of Proposed Sale").text,
                  "You will be selling 100 shares of the stock of Acme Widgets at a price of 49.95, less a "
                  "commission of $10.00, for a net sales price of $4,985.00. Your average cost was $40.00 per "
                  "share.\r\rYou will have a capital gain of approximately $985 on the sale.\r\r"));
  // 100 x 49.95 = 4995, less 10 is 4985 on top of the opening 100,000. The gain is 4985 - 4000 =
  // 985, so the commission lowers the gain as well as the cash.
  EXPECT_DOUBLE_EQ(g.Cash(P), 104985);
  EXPECT_EQ(g.HoldCorp(1, P), 0);
  EXPECT_EQ(g.HoldCorp(0, P), 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(1, P)), 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(g.CapGains(P)), 985);
  EXPECT_TRUE(Has(Box("STOCK TRADE CONFIRMATION").text,
                  "You have sold 100 shares of Acme Widgets (ACME) at $49.95 per share, for a net sale price of "
                  "$4,985.00, after a commission of $10.00.\r\rYou realized a capital gain of $985.00 on the "
                  "transaction. This closes out your position in the stock of Acme Widgets."));
  EXPECT_TRUE(Headline("Ann sells 100 shares of ACME at $49.95 a share."));
  EXPECT_EQ(g.Form25Open, 0);
  EXPECT_EQ(g.TurnTrades, 1);
}

// A name that ends in a full stop ends the sentence with it: no second one.
TEST_F(StockSaleTest, ANameEndingInAFullStopGetsNoSecond) {
  g.CorpName(C) = "Adair Interactive Co.";
  Hold(P, 1, C, 100, 4000);
  ScriptSale("100");
  FrontTradeStock(g, 2, 0);
  EXPECT_EQ(hp.ui.Inputs()[0].prompt,
            "You currently own 100 shares of Adair Interactive Co. Enter below the number of shares you wish to sell:");
  EXPECT_TRUE(Has(Box("STOCK TRADE CONFIRMATION").text,
                  "This closes out your position in the stock of Adair Interactive Co."));
  // Searches the whole letter, so a doubled stop after the name fails in any sentence, not just
  // the closing one.
  EXPECT_FALSE(Has(Box("STOCK TRADE CONFIRMATION").text, ".."));
}

// Cost leaves in proportion to the shares sold: 40 of 100 take 1600 of the 4000, and the 60 left
// keep 2400, still 40 a share. The gain is 40 x 49.95 - 10 - 1600 = 388, added to the gains
// already booked this year.
TEST_F(StockSaleTest, PartialSaleKeepsTheAverageCost) {
  Hold(P, 1, C, 100, 4000);
  g.CapGains(P) = 1200.4L;
  ScriptSale("40");
  FrontTradeStock(g, 2, 0);
  EXPECT_TRUE(Has(Box("Review Terms").text, "(You have net capital gains so far this year, of $1,200)\r\r"));
  EXPECT_EQ(g.HoldShares(1, P), 60);
  EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(1, P)), 2400);
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), 1200.4 + 1988 - 1600, 1e-9);
  const std::string letter = Box("STOCK TRADE CONFIRMATION").text;
  EXPECT_TRUE(Has(letter, "You realized a capital gain of $388.00 on the transaction."));
  EXPECT_FALSE(Has(letter, "closes out"));
  EXPECT_EQ(g.Form25Open, 1);
}

TEST_F(StockSaleTest, OneShareOfOneAndItsLoss) {
  Hold(P, 1, C, 1, 60);
  g.CapGains(P) = -500;
  // This answer must be queued ahead of ScriptSale: 2 exceeds the single share held, so the desk
  // shows the error and quotes again, and only then takes the 1.
  QuoteAndCount("2", "Enter Number of Shares To Sell");
  ScriptSale("1");
  FrontTradeStock(g, 2, 0);
  EXPECT_TRUE(Has(Box("Stock Quotation").text, "(You currently own 1 share)\r\r"));
  EXPECT_EQ(hp.ui.Inputs()[0].prompt,
            "You currently own one share of Acme Widgets. Enter below the number of shares you wish to sell:");
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0], "ERROR: You only own 1 share of Acme Widgets");
  const std::string review = Box("Review Terms").text;
  EXPECT_TRUE(Has(review, "You will be selling 1 share of the stock"));
  EXPECT_TRUE(Has(review, "(You have a capital loss carryover to date, of $500)\r\r"));
  // 49.95 - 10 - 60 = -20.05. The review rounds to whole dollars, while the confirmation gives the
  // cents.
  EXPECT_TRUE(Has(review, "You will have a capital loss of approximately $20 on the sale."));
  EXPECT_TRUE(Has(Box("STOCK TRADE CONFIRMATION").text, "You have sold 1 share of Acme Widgets"));
  EXPECT_TRUE(Has(Box("STOCK TRADE CONFIRMATION").text, "You realized a capital loss of $20.05 on the"));
  EXPECT_TRUE(Headline("Ann sells 1 share of ACME at $49.95 a share."));
}

TEST_F(StockSaleTest, GainThatRoundsToNothingIsZero) {
  // 10 x 49.95 - 10 = 489.50 against a cost of 489.60 is a loss of 0.10, which rounds to no
  // dollars and is worded as zero.
  Hold(P, 1, C, 10, 489.6L);
  g.CapGains(P) = 0.5L;  // neither a carryover nor gains worth a line
  ScriptSale("10");
  FrontTradeStock(g, 2, 0);
  const std::string review = Box("Review Terms").text;
  // The match runs straight from the average cost to the result, so a line about earlier gains or
  // a carryover in between would fail it.
  EXPECT_TRUE(Has(review, "per share.\r\rYou will have a capital loss of approximately zero on the sale."));
}

TEST_F(StockSaleTest, ProceedsBelowTheCommissionAskFirst) {
  for (Answer answer : {Answer::kNo, Answer::kYes}) {
    TradingWorld t;
    // 100 shares at 0.05 bring 5, less the commission of 10: going ahead costs the player 5.
    t.g.MktValue(C) = 0.5;  // 0.05 a share
    t.Hold(P, 1, C, 100, 3);
    t.QuoteAndCount("100", "Enter Number of Shares To Sell");
    t.hp.ui.AnswerBox("Negative Net Proceeds If You Sell", answer);
    t.hp.ui.AnswerBox("Review Terms of Proposed Sale", Answer::kYes);
    t.hp.ui.AnswerBox("STOCK TRADE CONFIRMATION", Answer::kOk);
    FrontTradeStock(t.g, 2, 0);
    EXPECT_EQ(t.Box("Negative Net Proceeds").default_button, 1);
    if (answer == Answer::kNo) {
      ASSERT_EQ(t.Notices().size(), 1u);
      EXPECT_EQ(t.Notices()[0], "Proposed sale of Acme Widgets stock is canceled....");
      EXPECT_EQ(t.g.HoldShares(1, P), 100);
      EXPECT_DOUBLE_EQ(t.g.Cash(P), 100000);
      EXPECT_EQ(t.g.TurnTrades, 0);
    } else {
      EXPECT_DOUBLE_EQ(t.g.Cash(P), 100000 - 5);
      EXPECT_EQ(t.g.TurnTrades, 1);
    }
  }
}

TEST_F(StockSaleTest, LargeBlockSellsBelowTheBid) {
  struct Case {
    int64_t sold;
    bool declined;
  };
  // The whole position, half of it, and half with the block price declined. The first two differ
  // in where the market value ends up.
  for (const Case c : {Case{20000, false}, Case{10000, false}, Case{10000, true}}) {
    TradingWorld t;
    t.Hold(P, 1, C, 20000, 800000);
    t.QuoteAndCount(std::to_string(c.sold), "Enter Number of Shares To Sell");
    t.hp.ui.AnswerBox("Unable to Execute Large Order in ACME at Market Price", c.declined ? Answer::kNo : Answer::kYes);
    t.hp.ui.AnswerBox("Review Terms of Proposed Sale", Answer::kYes);
    t.hp.ui.AnswerBox("STOCK TRADE CONFIRMATION", Answer::kOk);
    FrontTradeStock(t.g, 2, 0);
    // Holds for the declined case too: the corporation is marked even though nothing is sold.
    EXPECT_EQ(t.g.LargeOrderCorp, C);
    const std::string block = t.Box("Unable to Execute Large Order").text;
    EXPECT_TRUE(Has(block, "URGENT MESSAGE FROM YOUR BROKERS, GILT & FENN\r\r")) << block;
    EXPECT_TRUE(Has(block, "ARE YOU WILLING TO SELL THE STOCK AT THAT PRICE?"));
    if (c.declined) {
      EXPECT_EQ(t.g.HoldShares(1, P), 20000);
      EXPECT_DOUBLE_EQ(t.g.MktValue(C), 500);
      EXPECT_EQ(t.g.TurnTrades, 0);
      continue;
    }
    // Tier 3 (order size 916,514): 3 % under the bid, an impact of 0.985.
    EXPECT_TRUE(Has(t.Box("Review Terms").text, "at a price of 48.45, less"));
    EXPECT_DOUBLE_EQ(t.g.Cash(P), 100000 + 48.45 * static_cast<double>(c.sold) - 10);
    EXPECT_EQ(t.g.PricePremium(C), -10);
    const double moved = 500 * (1 - 3 * 0.005_sgl);
    // A position still held pulls the price halfway to the block price.
    const double expected = c.sold == 20000 ? moved : 10 * (moved / 10 + 49.95 * (1 - 3 * 0.01_sgl)) / 2;
    EXPECT_NEAR(t.g.MktValue(C), expected, 1e-9) << c.sold;
    EXPECT_EQ(t.g.PassVal1, 0);
  }
}

TEST_F(StockSaleTest, PennyStockIsNeverBlockPricedOnASale) {
  g.MktValue(C) = 5;  // 0.50 a share
  // Set beforehand so that the sale has to clear it; starting from 0, the check below would prove
  // nothing.
  g.LargeOrderCorp = C;
  Hold(P, 1, C, 1000000, 400000);
  ScriptSale("1000000");
  FrontTradeStock(g, 2, 0);
  EXPECT_FALSE(Shown("Unable to Execute Large Order"));
  EXPECT_EQ(g.LargeOrderCorp, 0);
  EXPECT_EQ(g.HoldCorp(1, P), 0);
}

TEST_F(StockSaleTest, NoAtTheReviewQuotesAgainAndCancelBooksNothing) {
  Hold(P, 1, C, 100, 4000);
  // The answers are used in this order: No at the first review leads to a second quotation and
  // count, and Cancel at the second review ends the trade with nothing booked.
  QuoteAndCount("10", "Enter Number of Shares To Sell");
  hp.ui.AnswerBox("Review Terms of Proposed Sale", Answer::kNo);
  QuoteAndCount("20", "Enter Number of Shares To Sell");
  hp.ui.AnswerBox("Review Terms of Proposed Sale", Answer::kCancel);
  FrontTradeStock(g, 2, 0);
  EXPECT_EQ(hp.ui.Inputs().size(), 2u);
  EXPECT_EQ(g.HoldShares(1, P), 100);
  EXPECT_DOUBLE_EQ(g.Cash(P), 100000);
  EXPECT_EQ(g.TurnTrades, 0);
}

}  // namespace
}  // namespace tess::testing::stock_sale_test
