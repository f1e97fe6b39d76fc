/*
 * Prices stock orders so large that the quote no longer holds, and follows such orders through the
 * trading desk. The first group calls LargeOrderPrice directly: it returns the price per share, 0
 * when the player declines, and leaves the market impact factor in g.PassVal1. The second group
 * scripts a whole purchase and checks that FrontTradeStock carries that price and impact into
 * cash, holdings, market value and news. Dialog answers must be scripted before the call that
 * opens the dialogs, because the call runs to its end before anything is checked.
 */
#include "trading/large_orders.h"

#include <string>

#include "platform/ui.h"
#include "tests/trading/desk_fixture.h"
#include "text/single.h"
#include "trading/stock_desk.h"

namespace tess::testing::large_orders_test {
namespace {

class LargeOrderTest : public DeskTest {};

// Each tier adds 1 % to the price and 0.5 % to the impact, upward for a purchase (mode 1) and
// downward for a sale (mode 2). Tier 7 on a 50.05 ask gives 50.05 * 1.07 = 53.5535 and an impact
// of 1.035.
TEST_F(LargeOrderTest, PriceAndImpactByTier) {
  struct Case {
    const char* what;
    int64_t shares;
    double price;
    int mode;
    int industry;
    double result;
    double impact;
    bool asked;
  };
  // The tier follows an adjusted dollar value, not the plain product: 20,000 * 49.95 is 999,000
  // but counts as 916,514. The first row stays under the lowest threshold even unadjusted, at
  // 1,997 * 50.05 = 99,949.85.
  const Case cases[] = {
      {"under 100,000 dollars", 1997, 50.05, 1, 10, 50.05, 1, false},
      {"a fund, whatever the size", 1000000, 50.05, 1, 71, 50.05, 1, false},
      {"top tier purchase", 1000000, 50.05, 1, 10, 50.05 * (1 + 7 * 0.01_sgl), 1 + 7 * 0.005_sgl, true},
      {"top tier sale", 1000000, 49.95, 2, 10, 49.95 * (1 - 7 * 0.01_sgl), 1 - 7 * 0.005_sgl, true},
      {"tier 3 purchase (916,514 adjusted)", 20000, 49.95, 1, 10, 49.95 * (1 + 3 * 0.01_sgl), 1 + 3 * 0.005_sgl,
       true},
  };
  for (const Case& c : cases) {
    TradingWorld t;
    t.g.IndNum(C) = c.industry;
    // A starting value that is no valid result here, so the rows expecting 1 prove that the call
    // writes the impact even when it asks nothing.
    t.g.PassVal1 = 0.5;
    t.hp.ui.AnswerBox("Unable to Execute Large Order", Answer::kYes);
    // The expected values use single-precision constants widened to double. A plain 0.01 would
    // differ by about 8e-8 in the top tier, well outside this tolerance.
    EXPECT_NEAR(LargeOrderPrice(t.g, c.shares, c.price, C, c.mode, 0), c.result, 1e-9) << c.what;
    EXPECT_NEAR(t.g.PassVal1, c.impact, 1e-12) << c.what;
    EXPECT_EQ(t.Shown("Unable to Execute Large Order in ACME at Market Price"), c.asked) << c.what;
  }
}

// A company of 100 million shares wholly in public hands leaves the
// order's dollar value as it is: at 1.00 a share the count is the value.
// Each tier begins at its threshold; below 100,000 dollars the quote holds.
TEST_F(LargeOrderTest, EachTierBeginsAtItsThreshold) {
  const struct {
    int64_t shares;
    int tier;  // 0: the quoted price
  } cases[] = {
      {99999, 0},     {100000, 1},    {149999, 1},    {150000, 2},    {249999, 2},
      {250000, 3},    {999999, 3},    {1000000, 4},   {4999999, 4},   {5000000, 5},
      {9999999, 5},   {10000000, 6},  {24999999, 6},  {25000000, 7},
  };
  for (const auto& c : cases) {
    TradingWorld t;
    t.g.Shares(C) = 1;
    // Market value over shares gives a price of 1.00, matching the quote passed below.
    t.g.MktValue(C) = 1;
    t.hp.ui.AnswerBox("Unable to Execute Large Order", Answer::kYes);
    EXPECT_NEAR(LargeOrderPrice(t.g, c.shares, 1.00, C, 1, 0), 1 + c.tier * 0.01_sgl, 1e-12) << c.shares;
    EXPECT_NEAR(t.g.PassVal1, 1 + c.tier * 0.005_sgl, 1e-12) << c.shares;
  }
}

TEST_F(LargeOrderTest, SpecialistsTextAndDecline) {
  g.PassVal1 = 0.5;
  hp.ui.AnswerBox("Unable to Execute Large Order", Answer::kNo);
  EXPECT_EQ(LargeOrderPrice(g, 1000000, 50.05, C, 1, 0), 0);
  EXPECT_EQ(g.PassVal1, 0.5);  // left alone when declined
  const auto& b = Box("Unable to Execute Large Order in ACME at Market Price");
  EXPECT_EQ(b.text,
            "IMPORTANT MESSAGE FROM YOUR BROKERS, GILT & FENN\r\rThis is a very large trade, and cannot be "
            "completed at the quoted ask price of 50.05.\r\rThe trading floor specialist in the stock of Acme "
            "Widgets advises that you will have to pay 53.55 per share to execute a purchase of this size (about "
            "7% above the quoted asking price).\r\rARE YOU WILLING TO BUY THE STOCK AT THAT PRICE?");
  EXPECT_EQ(b.buttons, platform::Buttons::kYesNoCancel);
  EXPECT_EQ(b.icon, platform::Icon::kQuestion);
  EXPECT_EQ(b.default_button, 1);
}

TEST_F(LargeOrderTest, ThinlyTradedWordingForASmallCloselyHeldCompany) {
  g.Shares(C) = 1.5;
  // 75 over 1.5 keeps the price at 50, so only the size of the company and its public float change
  // the wording.
  g.MktValue(C) = 75;
  TakePrivate(C);
  Hold(600, 1, C, 80);  // the public keeps 20 %
  hp.ui.AnswerBox("Unable to Execute Large Order", Answer::kYes);
  LargeOrderPrice(g, 100000, 49.95, C, 2, 0);
  const std::string t = Box("Unable to Execute Large Order").text;
  EXPECT_TRUE(Has(t, "URGENT MESSAGE FROM YOUR BROKERS")) << t;
  EXPECT_TRUE(Has(t, "This is a very large trade, in a thinly-traded stock, and cannot be completed at the "
                     "quoted bid price of 49.95."))
      << t;
  EXPECT_TRUE(Has(t, "can only move this large a bloc of stock at a price below the posted bid price, or about "));
}

// With the last argument 1 the new price is returned without a question, told through a notice,
// and PassVal1 is not touched. Repeated calls must not repeat the notice while the price stays the
// same.
TEST_F(LargeOrderTest, SilentModeTellsEachNewPriceOnce) {
  g.PassVal1 = 0.5;
  EXPECT_NEAR(LargeOrderPrice(g, 1000000, 50.05, C, 1, 1), 50.05 * (1 + 7 * 0.01_sgl), 1e-9);
  EXPECT_NEAR(LargeOrderPrice(g, 1000000, 50.05, C, 1, 1), 50.05 * (1 + 7 * 0.01_sgl), 1e-9);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_TRUE(Has(Notices()[0], "GILT & FENN\r\n\r\nThis is a very large trade"));
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_EQ(g.PassVal1, 0.5);
  LargeOrderPrice(g, 2000000, 50.05, C, 1, 1);  // same tier, same price: still quiet
  EXPECT_EQ(Notices().size(), 1u);
  // The tier is still 7, but the new quote makes the price 64.20, so a second notice is due.
  LargeOrderPrice(g, 1000000, 60.00, C, 1, 1);
  EXPECT_EQ(Notices().size(), 2u);
}

// Purchases of 10,000 shares or more at the desk. The player's trading
// level is frozen, so the buying power is the cash alone.
class LargePurchaseTest : public DeskTest {
 protected:
  LargePurchaseTest() {
    g.CheatMark(P) = 6;
    g.Cash(P) = 1000000;
  }
  // Scripts the dialogs of a block purchase in the order they come up. With a refusal the last two
  // answers simply stay unused.
  void ScriptBlock(Answer answer) {
    QuoteAndCount("10000");
    hp.ui.AnswerBox("Unable to Execute Large Order", answer);
    hp.ui.AnswerBox("Review Terms of Proposed Purchase", Answer::kYes);
    hp.ui.AnswerBox("STOCK TRADE CONFIRMATION", Answer::kOk);
  }
};

TEST_F(LargePurchaseTest, AcceptedBlockIsBookedAndMovesThePrice) {
  ScriptBlock(Answer::kYes);
  FrontTradeStock(g, 1, 0);
  ExpectNoErrors();
  // The company stays marked after the trade, which affects how later orders in it are priced.
  EXPECT_EQ(g.LargeOrderCorp, C);
  // Tier 3: 3 % above the ask, an impact of 1.015.
  EXPECT_TRUE(Has(Box("Review Terms").text, "at a price of 51.55 per share, plus a commission of $10.00, for a "
                                            "total purchase price of $515,510.00."));
  // The total uses the price rounded to the cent: 10,000 * 51.55 + 10 = 515,510, where the
  // unrounded 51.5515 would give 515,525.
  EXPECT_DOUBLE_EQ(g.Cash(P), 1000000 - 515510.0);
  EXPECT_EQ(g.HoldShares(1, P), 10000);
  EXPECT_EQ(g.PricePremium(C), 10);
  // The new share price is the mean of the old price moved by the impact, 50 * 1.015 = 50.75, and
  // the unrounded trade price 51.5515. Times 10 that is about 511.51.
  EXPECT_NEAR(g.MktValue(C), 10 * (500 * (1 + 3 * 0.005_sgl) / 10 + 50.05 * (1 + 3 * 0.01_sgl)) / 2, 1e-9);
  EXPECT_TRUE(Headline("Ann buys 10,000 shares of ACME at $51.55 a share."));
  // The impact is cleared once the trade has used it, so it cannot leak into the next one.
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.TurnTrades, 1);
}

TEST_F(LargePurchaseTest, DeclinedBlockBooksNothing) {
  ScriptBlock(Answer::kNo);
  FrontTradeStock(g, 1, 0);
  EXPECT_FALSE(Shown("Review Terms"));
  EXPECT_DOUBLE_EQ(g.Cash(P), 1000000);
  EXPECT_EQ(g.HoldCorp(1, P), 0);
  EXPECT_DOUBLE_EQ(g.MktValue(C), 500);
  EXPECT_EQ(g.TurnTrades, 0);
}

TEST_F(LargePurchaseTest, HigherPriceMayAffordFewerShares) {
  // Enough for 10,000 shares at the quote (500,510 with commission) but not at the tier 3 price
  // (515,510). The 9,891 shares cost 509,891.05 at 51.55 with the same commission.
  g.Cash(P) = 510000;
  ScriptBlock(Answer::kYes);
  FrontTradeStock(g, 1, 0);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0], "Note: You can only afford to buy 9,891 shares at the higher price.");
  EXPECT_EQ(g.HoldShares(1, P), 9891);
}

TEST_F(LargePurchaseTest, MarkedCompanyPricesEveryLaterBlock) {
  // The mark alone brings the large order question up here, since 5,000 shares are below the usual
  // 10,000. Cancel ends the trade just as No does.
  g.LargeOrderCorp = C;
  QuoteAndCount("5000");  // 250,250 dollars: tier 2 after the size adjustment
  hp.ui.AnswerBox("Unable to Execute Large Order", Answer::kCancel);
  FrontTradeStock(g, 1, 0);
  EXPECT_TRUE(Shown("Unable to Execute Large Order"));
  EXPECT_EQ(g.TurnTrades, 0);
}

}  // namespace
}  // namespace tess::testing::large_orders_test
