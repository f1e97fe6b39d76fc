/*
 * Plays whole short sales and short covers through scripted answers and checks the books
 * afterwards. An order runs from the refusals to the quotation, the count, the review and the
 * confirmation; a script must supply the answers a case will reach. Cash, the margin account, the
 * holding slot and the year's gains have to agree after each trade, while a refused or cancelled
 * order leaves no holding and no trade counted. The rest covers the limits on a sale: shares that
 * can be borrowed, net worth, bankruptcy and the size of the order. Table cases build a fresh
 * ShortOrderWorld per row, so that no holding, price or shown box carries over.
 */
#include <functional>
#include <string>
#include <vector>

#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/main_ids.h"
#include "tests/support/typed_answers.h"
#include "tests/trading/desk_fixture.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/short_positions.h"
#include "trading/stock_desk.h"
#include "trading/stock_desk_steps.h"

namespace tess::testing::short_orders_test {
namespace {

// ACME at 10.00 a share; the player may sell short and has been warned
// about ACME already.
struct ShortOrderWorld : TradingWorld {
  static constexpr int X = 402;

  ShortOrderWorld() {
    g.TradingLevel(P) = 300;
    // The price is market value over shares in hundreds of millions: 100 / 10 = 10.00. Cases that
    // need another price change MktValue before they open a position.
    g.MktValue(C) = 100;
    g.ShortWarnedCorp = C;
    Company(X, "Xeno Mining", "XENO");
  }
  void Short(int p, int k, int c, int64_t n, long double basis) {
    // Opens the position without going through the desk, so nothing is shown and cash is
    // untouched. The margin account is raised by what is owed at the current price, as marking
    // would leave it; 10,000 XENO at 50.00 add 500,000. Set the price before calling this, or the
    // margin will not match the position.
    Hold(p, k, c, -n, basis);
    g.ShortMargin(p) += static_cast<long double>(n) * Div(g.MktValue(c), g.Shares(c));
  }
  void ScriptShortSale(const std::string& count) {
    // These are the answers to one sale that goes through, in the order they are asked. The "Sell
    // Short?" box is left out because it comes up only when the sale starts from the general
    // trading desk.
    hp.ui.AnswerBox("Stock Quotation", Answer::kYes);
    hp.ui.AnswerInput("Stock Short Sale", count);
    hp.ui.AnswerBox("Review Terms of Proposed Sale", Answer::kYes);
    hp.ui.AnswerBox("STOCK TRADE CONFIRMATION", Answer::kOk);
  }
  void ScriptCover(const std::vector<std::string>& counts) {
    // This first box belongs to a purchase begun at the trading desk by a player who is short;
    // FrontShortCover goes straight to the quotation. Give several counts when the earlier ones
    // will be turned down, since each refusal opens the input box again.
    hp.ui.AnswerBox("Must Close Short Position in ACME", Answer::kYes);
    hp.ui.AnswerBox("Stock Quotation", Answer::kOk);
    for (const std::string& n : counts) hp.ui.AnswerInput("Stock Short Cover Purchase", n);
    hp.ui.AnswerBox("Review Terms of Proposed Purchase", Answer::kYes);
    hp.ui.AnswerBox("STOCK TRADE CONFIRMATION", Answer::kOk);
  }
  // Every text the player was shown, notices and boxes alike.
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> all = Notices();
    for (const auto& b : hp.ui.Boxes()) all.push_back(b.box.caption + ": " + b.box.text);
    return all;
  }
  bool SawText(const std::string& part) const {
    for (const std::string& t : ShownTexts())
      if (Has(t, part)) return true;
    return false;
  }
  double Cash() const { return g.Cash(P); }
  double Margin() const { return static_cast<double>(g.ShortMargin(P)); }
};

class ShortOrderTest : public ::testing::Test, public ShortOrderWorld {};

TEST_F(ShortOrderTest, ShortSaleFromTheDeskPaysTheProceedsIntoTheMarginAccount) {
  hp.ui.AnswerBox("Sell Short?", Answer::kYes);
  ScriptShortSale("100");
  FrontTradeStock(g, 2, 0);
  ExpectNoErrors();

  const auto& quote = Box("ACME Stock Quotation");
  EXPECT_TRUE(Has(quote.text, "Quoted Prices (Bid / Ask):  Bid 9.99 / Ask 10.01\r"));
  EXPECT_TRUE(Has(quote.text, "Number of Shares Available to Borrow: 50,000,000\r\r"));
  EXPECT_TRUE(Has(quote.text, "on all stock trades.\r\rDO YOU WANT TO PLACE AN ORDER TO SELL THIS STOCK SHORT NOW?"));
  ASSERT_EQ(hp.ui.Inputs().size(), 1u);
  EXPECT_EQ(hp.ui.Inputs()[0].title, "Ann -- Stock Short Sale");
  EXPECT_EQ(hp.ui.Inputs()[0].default_text, "19,879 shares");
  EXPECT_TRUE(Has(hp.ui.Inputs()[0].prompt, "Acme Widgets bid price per share: 9.99.\r\r(19,879 shares can be shorted):"));
  EXPECT_TRUE(Has(Box("Review Terms of Proposed Sale").text,
                  "You will be selling short 100 shares of the stock of Acme Widgets at a price of 9.99, less a "
                  "commission of $10.00, for a net sales price of $989.00."));

  EXPECT_EQ(g.HoldCorp(1, P), C);
  EXPECT_EQ(g.HoldShares(1, P), -100);
  // The basis of a short is its net proceeds: 100 x 9.99 = 999, less 10.00 commission, is 989.
  EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(1, P)), 989);
  // The marking after the sale holds the margin at the value owed.
  EXPECT_DOUBLE_EQ(Margin(), 1000);
  // The proceeds go to the margin account, and marking then tops it up to the 1,000 owed at 10.00.
  // Cash pays the difference of 11, which is 1 for the spread and 10 for the commission.
  EXPECT_DOUBLE_EQ(Cash(), 100000 + 989 - 1000);
  EXPECT_TRUE(Has(Box("STOCK TRADE CONFIRMATION").text,
                  "CONFIRMATION NOTICE:\r\rYou have sold short 100 shares of the stock of Acme Widgets (ACME) at a "
                  "price of 9.99, for a net sale price of $989.00, after a commission of $10.00."));
  EXPECT_TRUE(Headline("Ann has sold 100 shares of ACME short at $9.99."));
  // A completed sale leaves ShortStep at 1; the refusals further down leave it at -1.
  EXPECT_EQ(g.ShortStep, 1);
  EXPECT_EQ(g.TurnTrades, 1);
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

// The main window's stock line belongs to the selected company. A quote
// rates its company afresh: the quotes of the short desk rewrite the line
// at once when they quote the selected company, and a quote of any other
// company leaves the line to the selected one.
TEST_F(ShortOrderTest, AQuoteRewritesTheStockLineOfTheSelectedCompanyOnly) {
  const std::string stale = "Price:  12.00  Rated:  Hold";
  struct Case {
    const char* what;
    std::function<void(ShortOrderWorld&)> run;
    bool rewritten;
  };
  const Case cases[] = {
      {"short sale of the selected company",
       [](ShortOrderWorld& t) {
         t.hp.ui.AnswerBox("Stock Quotation", Answer::kNo);
         FrontSellShort(t.g);
       },
       true},
      {"short cover of the selected company",
       [](ShortOrderWorld& t) {
         t.Short(P, 1, C, 100, 1000);
         t.hp.ui.AnswerBox("Stock Quotation", Answer::kOk);
         // An empty count ends the order after the quotation has been shown, which is all this row
         // needs.
         t.hp.ui.AnswerInput("Stock Short Cover Purchase", "");
         FrontShortCover(t.g);
       },
       true},
      {"a quote of another company",
       [](ShortOrderWorld& t) {
         t.g.MktValue(X) = 300;  // 30.00 a share
         t.hp.ui.AnswerBox("Stock Quotation", Answer::kNo);
         // The order is built by hand and given to Quote because FrontSellShort and
         // FrontShortCover take no company and work on the selected one.
         desk::StockOrder o;
         o.p = P;
         o.c = X;
         o.verb = "buy";
         o.price = 30;
         desk::Quote(t.g, o);
       },
       false},
  };
  for (const Case& c : cases) {
    ShortOrderWorld t;
    t.g.hForm1 = t.hp.ui.NewForm(0, {"FORM1", "Tessarine", 0, 0, 360, 232});
    // The label has to exist and hold a known text beforehand; otherwise a line left alone could
    // not be told from one that was rewritten.
    t.hp.ui.AddControl(t.g.hForm1, {platform::ControlKind::kLabel, kPriceLabel, stale, 0, 0, 170, 14});
    c.run(t);
    t.ExpectNoErrors();
    const std::string quote = t.hp.ui.Boxes().back().box.text;
    const std::string line = t.hp.ui.GetText(t.g.hForm1, kPriceLabel);
    if (c.rewritten) {
      EXPECT_TRUE(Has(quote, "(ACME)")) << c.what;
      EXPECT_TRUE(Has(line, "Price:  10.00  Rated:  ")) << c.what << ": " << line;
      // The quotation prints the rating in capitals and the stock line prints it as it stands.
      // Comparing both with RatingWord shows that they come from the same fresh rating.
      EXPECT_TRUE(Has(quote, "Analyst's Rating:  " + text::UCase(t.g.RatingWord))) << c.what;
      EXPECT_TRUE(line.ends_with("Rated:  " + t.g.RatingWord)) << c.what << ": " << line;
    } else {
      EXPECT_TRUE(Has(quote, "XENO")) << c.what;
      EXPECT_EQ(line, stale) << c.what;
    }
  }
}

TEST_F(ShortOrderTest, LendableSharesAreAFifthOfTheFloatTrimmedWhenUntouched) {
  struct Case {
    const char* what;
    double shares;       // hundreds of millions
    int64_t own, other;  // shares already short by the player and by player 2
    const char* shown;
  };
  // What can be lent works out as a twentieth of all shares, a fifth of a float of one quarter:
  // 246,901,340 / 20 = 12,345,067. While nobody is short, a remainder below 90 over the last full
  // thousand is dropped, so 067 and 089 go and 090 and 167 stay. A single existing short, by any
  // player, stops the trimming.
  const Case cases[] = {
      {"ragged large float", 2.4690134, 0, 0, "Available to Borrow: 12,345,000\r"},
      {"ending in 89", 2.4690178, 0, 0, "Available to Borrow: 12,345,000\r"},
      {"ending in 90", 2.469018, 0, 0, "Available to Borrow: 12,345,090\r"},
      {"ending above 89", 2.4690334, 0, 0, "Available to Borrow: 12,345,167\r"},
      {"somebody short already", 2.4690134, 0, 10, "Available to Borrow: 12,345,067\r"},
      {"player short 4 %", 0.0001, 400, 0, "Available to Borrow: 100\r(You are already short 400 shares)\r\r"},
  };
  for (const Case& c : cases) {
    ShortOrderWorld t;
    t.g.Shares(C) = c.shares;
    // Market value follows the share count to keep the price at 10.00 in every row.
    t.g.MktValue(C) = 10 * c.shares;
    if (c.own > 0) t.Short(P, 1, C, c.own, 10.0 * static_cast<double>(c.own));
    if (c.other > 0) t.Short(2, 1, C, c.other, 100);
    t.hp.ui.AnswerBox("Stock Quotation", Answer::kYes);
    t.hp.ui.AnswerInput("Stock Short Sale", "");
    FrontSellShort(t.g);
    EXPECT_TRUE(Has(t.Box("Stock Quotation").text, c.shown)) << c.what << ": " << t.Box("Stock Quotation").text;
    // The player's own shorts come off the lendable shares: 10,000 / 20 = 500, less 400 already
    // short, leaves 100, and the input box offers the same number.
    if (c.own > 0) {
      EXPECT_EQ(t.hp.ui.Inputs()[0].default_text, "100 shares") << c.what;
    }
    t.ExpectNoErrors();
  }
}

// A company in bankruptcy (rated D: debts above its 1,100 of assets, no
// more than a third above) lends few shares. Under 80 % of its debts
// covered and priced below 2.50 it lends none; reorganising (above 97 %
// covered, profits ahead) it lends 1,000, otherwise 100, and nothing more to
// a player already short. The limit is told whenever it applies: twice a
// net worth of 130.75 less 10 shorts just 100 shares at 2.50.
TEST(ShortSaleInBankruptcyTest, FewSharesOrNoneAreLent) {
  // Against assets of 1,100 a loan of 1,400 is 79 % covered, 1,300 is 85 % and 1,120 is 98 %. The
  // first two rows differ by one cent only: at 2.49 nothing is lent, at 2.50 there are 100 shares.
  // In the last row the player's own maximum of 99 is below the 100 that can be borrowed, so the
  // broker's limit does not bind and no note is given.
  const struct {
    const char* what;
    double loan, price, projected, cash;
    int64_t already_short;
    const char* text;       // a refusal or the note on the limit; "" for none
    const char* offered;    // the count offered; "" when refused
  } cases[] = {
      {"near-worthless", 1400, 2.49, 0, 100000, 0, "due to it being the very low-priced stock of a company nearing", ""},
      {"at 2.50", 1400, 2.50, 0, 100000, 0,
       "NOTE RE SHORT SALE LIMITATION:\r\n\r\nBecause Acme Widgets has filed for bankruptcy protection, your broker "
       "has only been able to find 100 shares of the stock to borrow on your behalf, which you can sell short",
       "100 shares"},
      {"reorganising", 1120, 2.00, 10, 100000, 0, "your broker is only able to borrow 1000 shares", "1,000 shares"},
      {"short already", 1300, 2.50, 0, 100000, 10, "that you can borrow to sell short, since the company has filed", ""},
      {"a maximum of just 100", 1400, 2.50, 0, 130.75, 0, "has only been able to find 100 shares", "100 shares"},
      {"a maximum of 99", 1400, 2.50, 0, 130, 0, "", "99 shares"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShortOrderWorld t;
    t.g.Loan(C) = c.loan;
    t.g.MktValue(C) = 10 * c.price;
    t.g.ProjEarn(C) = c.projected;
    t.g.Cash(P) = c.cash;
    if (c.already_short > 0) t.Short(P, 1, C, c.already_short, 25);
    t.hp.ui.AcceptAllBoxes();
    t.hp.ui.AnswerInput("Stock Short Sale", "");
    FrontSellShort(t.g);
    // Confirms that the loan chosen for the row really puts the company in the bankruptcy class;
    // without it a row could pass for another reason.
    EXPECT_EQ(t.g.CredRating(C), 1);
    if (*c.text) {
      EXPECT_TRUE(t.SawText(c.text));
    } else {
      EXPECT_FALSE(t.SawText("NOTE RE SHORT SALE LIMITATION"));
    }
    if (*c.offered) {
      ASSERT_EQ(t.hp.ui.Inputs().size(), 1u);
      EXPECT_EQ(t.hp.ui.Inputs()[0].default_text, c.offered);
    } else {
      EXPECT_TRUE(t.hp.ui.Inputs().empty());
    }
    t.ExpectNoErrors();
  }
}

TEST_F(ShortOrderTest, RefusalsBookNothingAndLookAgainForShorts) {
  struct Case {
    const char* what;
    std::function<void(ShortOrderWorld&)> setup;
    const char* text;
  };
  // Each row breaks one condition that is tested before the input box, so no count is ever asked
  // for. The 15 slots are filled with companies 421 to 435, which leaves neither a free slot nor
  // one already holding ACME. Cash of 4 gives a limit of 8 at twice the net worth, less than one
  // share at 10.00.
  const Case cases[] = {
      {"background check", [](ShortOrderWorld& t) {
         t.g.Year = t.g.StartYear;
         t.g.Quarter = 1;
         t.g.COCNT = 249;
       },
       "Your background check is not yet completed. Until it is, you may not execute any stock trades"},
      {"no lendable shares", [](ShortOrderWorld& t) { t.TakePrivate(C); },
       "There are no publicly traded (lendable) shares of stock of Acme Widgets. Thus, you cannot sell its stock "
       "short at this time"},
      {"fifteen positions",
       [](ShortOrderWorld& t) {
         for (int k = 1; k <= 15; ++k) t.Hold(P, k, 420 + k, 10, 100);
       },
       "You already have the maximum of 15 stock positions (long and/or short)."},
      {"no initial margin", [](ShortOrderWorld& t) { t.g.Cash(P) = 4; },
       "Margin Restriction on Short Sales: Your stockbrokers will not let you short even 1 share of the stock of "
       "Acme Widgets, as you do not have sufficient net worth"},
  };
  for (const Case& c : cases) {
    ShortOrderWorld t;
    t.hp.ui.AcceptAllBoxes();
    c.setup(t);
    FrontSellShort(t.g);
    EXPECT_TRUE(t.SawText(c.text)) << c.what;
    EXPECT_EQ(t.g.ShortStep, -1) << c.what;
    EXPECT_TRUE(t.hp.ui.Inputs().empty()) << c.what;
    EXPECT_EQ(t.g.TurnTrades, 0) << c.what;
    t.ExpectNoErrors();
  }
}

TEST_F(ShortOrderTest, TheBackgroundCheckIsDoneAtTick250) {
  g.Year = g.StartYear;
  g.Quarter = 1;
  // The first tick that passes; the table above has 249 refused in the same quarter.
  g.COCNT = 250;
  hp.ui.AnswerBox("Stock Quotation", Answer::kNo);
  FrontSellShort(g);
  EXPECT_TRUE(Shown("ACME Stock Quotation"));
  EXPECT_FALSE(SawText("Your background check is not yet completed."));
}

TEST_F(ShortOrderTest, ExistingShortLiabilityAboveTwiceTheAdjustedNetWorthStopsShortSales) {
  hp.ui.AcceptAllBoxes();
  Short(P, 1, X, 10000, 499990);  // 500,000 owed against a net worth of 100,000
  FrontSellShort(g);
  EXPECT_TRUE(SawText("Margin Restriction on Short Sales: Your adjusted net worth is less than 50% of your total "
                      "existing short liability."));
  EXPECT_FALSE(SawText("(Adjusted net worth"));
  EXPECT_FALSE(Shown("Stock Quotation"));
  EXPECT_EQ(g.HoldCorp(2, P), 0);
}

// Short sales go on while the adjusted net worth is at least half the
// short liability: exactly half passes the margin line, a dollar less stops.
TEST(ShortMarginLineTest, AnAdjustedNetWorthOfHalfTheLiabilityIsEnough) {
  for (const double above : {0.0, -1.0}) {
    SCOPED_TRACE(above);
    ShortOrderWorld w;
    w.hp.ui.AcceptAllBoxes();
    w.Short(P, 1, ShortOrderWorld::X, 10000, 499990);  // 500,000 owed
    MarkToMarket(w.g);
    CorpInfoItems(w.g, P);
    // The two calls above work out AdjNetWorth with the short in place, so they have to come
    // before this. Cash raises it dollar for dollar, which puts it at exactly 250,000, or at
    // 249,999 in the second round.
    w.g.Cash(P) += 250000 + above - w.g.AdjNetWorth;
    FrontSellShort(w.g);
    EXPECT_EQ(w.SawText("less than 50% of your total existing short liability"), above < 0);
  }
}

TEST_F(ShortOrderTest, CountsOutsideTheMaximumAreAskedAgainOrEndTheOrder) {
  struct Case {
    std::vector<std::string> counts;
    const char* text;  // shown after the first count; empty for nothing
    int64_t booked;
  };
  // A count above the maximum is told and asked again, so the first row types two counts and books
  // the second. Zero cancels with a notice, and an empty answer ends the order without a word.
  const Case cases[] = {
      {{"20,000", "100"}, "Input Error: ERROR .... ONLY 19,879 SHARES OF THE STOCK OF Acme Widgets CAN BE SHORTED.", 100},
      {{"0"}, "TRANSACTION IS CANCELED...", 0},
      {{""}, "", 0},
  };
  for (const Case& c : cases) {
    ShortOrderWorld t;
    t.hp.ui.AcceptAllBoxes();
    t.hp.ui.AnswerBox("Stock Quotation", Answer::kYes);
    for (const std::string& n : c.counts) t.hp.ui.AnswerInput("Stock Short Sale", n);
    t.hp.ui.AnswerBox("Review Terms of Proposed Sale", Answer::kYes);
    FrontSellShort(t.g);
    EXPECT_EQ(t.hp.ui.Inputs().size(), c.counts.size()) << c.counts[0];
    if (*c.text) {
      EXPECT_TRUE(t.SawText(c.text)) << c.counts[0];
    } else {
      EXPECT_EQ(t.ShownTexts().size(), 1u) << "only the quote";
    }
    EXPECT_EQ(t.g.HoldShares(1, P), -c.booked) << c.counts[0];
    t.ExpectNoErrors();
  }
}

// A count that is no number, or none a count can be, is told with what the
// box takes and asked again; the count typed next is sold short. The box's
// own offer, a count followed by "shares", reads as that count.
TEST_F(ShortOrderTest, ACountThatIsNoNumberIsToldAndAskedAgain) {
  for (const UnreadableAnswer& row : AnswerRows("100 shares")) {
    SCOPED_TRACE(row.typed);
    ShortOrderWorld t;
    // A row with a message holds an unreadable answer, which is typed first and followed by a
    // plain 100. A row without one is readable and is itself the count of the sale, so the input
    // box opens only once.
    if (*row.told) t.hp.ui.AnswerInput("Stock Short Sale", row.typed);
    t.ScriptShortSale(*row.told ? "100" : row.typed);
    FrontSellShort(t.g);
    EXPECT_EQ(t.g.HoldShares(1, P), -100);
    EXPECT_EQ(t.hp.ui.Inputs().size(), *row.told ? 2u : 1u);
    EXPECT_EQ(t.Notices(), ToldFor(row, "Please enter a whole number of shares from 1 to 19,879."));
    t.ExpectNoErrors();
  }
}

TEST_F(ShortOrderTest, ReviewNoAsksAgainAndCancelEnds) {
  g.MktValue(C) = 500;  // one share brings more than the commission
  hp.ui.AnswerBox("Stock Quotation", Answer::kYes);
  hp.ui.AnswerInput("Stock Short Sale", "1");
  // "No" goes back to the count and drops the 1 share entered; "Cancel" on the second review ends
  // the order with nothing booked.
  hp.ui.AnswerBox("Review Terms of Proposed Sale", Answer::kNo);
  hp.ui.AnswerInput("Stock Short Sale", "300");
  hp.ui.AnswerBox("Review Terms of Proposed Sale", Answer::kCancel);
  FrontSellShort(g);
  EXPECT_TRUE(Has(hp.ui.Boxes()[1].box.text, "You will be selling short 1 share of the stock"));
  EXPECT_EQ(hp.ui.Inputs().size(), 2u);
  EXPECT_EQ(g.HoldCorp(1, P), 0);
  EXPECT_EQ(g.TurnTrades, 0);
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

TEST_F(ShortOrderTest, InactivePlayerIsIgnored) {
  // Both calls return before anything is shown when the player's ST is 0.
  g.ST(P) = 0;
  FrontSellShort(g);
  FrontShortCover(g);
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(ShortOrderTest, TinyShortSaleCostsMoneyAndKeepsABasisAboveZero) {
  g.MktValue(C) = 50;  // 5.00: one share brings 5.00 less 10.00 commission
  hp.ui.AnswerBox("Negative Net Proceeds If You Sell", Answer::kYes);
  ScriptShortSale("1");
  FrontSellShort(g);
  EXPECT_TRUE(Has(Box("Negative Net Proceeds").text, "The proceeds of this small sale would be less than the "
                                                     "commission."));
  EXPECT_EQ(g.HoldShares(1, P), -1);
  // Proceeds of 5.00 - 10.00 = -5.00 cannot serve as a basis. The loss is booked to the year's
  // gains at once and the position keeps a token basis just above zero, in single precision, hence
  // the literal.
  EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(1, P)), 0.00001_sgl);
  EXPECT_DOUBLE_EQ(static_cast<double>(g.CapGains(P)), -5);
  EXPECT_DOUBLE_EQ(Cash() + Margin(), 100000 - 5);
  EXPECT_DOUBLE_EQ(Margin(), 5);
}

TEST_F(ShortOrderTest, TinyShortSaleDeclinedIsCanceled) {
  g.MktValue(C) = 50;
  hp.ui.AnswerBox("Stock Quotation", Answer::kYes);
  hp.ui.AnswerInput("Stock Short Sale", "1");
  hp.ui.AnswerBox("Negative Net Proceeds If You Sell", Answer::kNo);
  FrontSellShort(g);
  EXPECT_TRUE(SawText("Proposed short sale of Acme Widgets stock is canceled...."));
  EXPECT_EQ(g.HoldCorp(1, P), 0);
  EXPECT_DOUBLE_EQ(Cash(), 100000);
}

TEST_F(ShortOrderTest, BrokerWarnsOnceAgainstShortingARisingStock) {
  // Takes back the fixture's setting that ACME has already been warned about; with it left in
  // place the first box would never come up.
  g.ShortWarnedCorp = 0;
  History(C, {50, 60, 70, 80, 90, 100, 110, 120});
  hp.ui.AnswerBox("Warning Message from Your Stock Broker", Answer::kYes);
  hp.ui.AnswerBox("Stock Quotation", Answer::kNo);
  hp.ui.AnswerBox("Stock Quotation", Answer::kNo);
  FrontSellShort(g);
  FrontSellShort(g);
  const auto& warning = Box("Warning Message from Your Stock Broker");
  EXPECT_TRUE(Has(warning.text, "The stock of ACME has been rising steadily, for"));
  EXPECT_TRUE(Has(warning.text, "\"ARE YOU SURE YOU WANT TO SHORT THIS STOCK?\"\r\r(If it keeps going up, your "
                                "losses are unlimited.)"));
  EXPECT_EQ(warning.default_button, 2);
  // Warning and quotation for the first call, only the quotation for the second: the broker
  // remembers the company he warned about.
  ASSERT_EQ(hp.ui.Boxes().size(), 3u);
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

TEST_F(ShortOrderTest, CoverAtAnUnchangedPriceCostsTheCommissionAndClosesThePosition) {
  Short(P, 1, C, 7, 69.93);  // sold at 9.99 a share
  hp.ui.AnswerBox("YOU ARE ONLY SHORT", Answer::kOk);
  // Nine is more than the 7 shares short, so it is refused and the box opens again, offering 7.
  ScriptCover({"9", "7"});
  FrontTradeStock(g, 1, 0);
  ExpectNoErrors();

  EXPECT_TRUE(Has(Box("ACME Stock Quotation").text, "(You are currently short 7 shares)\r\rClick on \"OK\""));
  EXPECT_TRUE(Has(Box("Tessarine").text, "ERROR .... YOU ARE ONLY SHORT 7 SHARES OF THE STOCK OF Acme Widgets."));
  ASSERT_EQ(hp.ui.Inputs().size(), 2u);
  EXPECT_EQ(hp.ui.Inputs()[1].default_text, "7 shares");
  EXPECT_TRUE(Has(hp.ui.Inputs()[1].prompt, "Current asked price: 10.01\rTax basis per share: 9.99"));
  EXPECT_TRUE(Has(Box("Review Terms of Proposed Purchase").text,
                  "You will have a capital loss of approximately $10.00 on the covering transaction."));

  EXPECT_EQ(g.HoldCorp(1, P), 0);
  // The 70 held as margin pays for 7 shares at 10.00, and cash bears just the commission. The gain
  // is measured from the basis instead: 69.93 - 70 - 10 = -10.07.
  EXPECT_DOUBLE_EQ(Cash(), 100000 - 10);
  EXPECT_DOUBLE_EQ(Margin(), 0);
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), 69.93 - 70 - 10, 1e-9);
  const auto& letter = Box("STOCK TRADE CONFIRMATION").text;
  EXPECT_TRUE(Has(letter, "You have bought back 7 shares of the stock of Acme Widgets, in a short covering "
                          "transaction.\r\rA loss of $10.00 was realized on the transaction.\r\rThis closes out your "
                          "entire short position in Acme Widgets."));
  EXPECT_TRUE(Headline("Ann has bought back 7 shares of ACME (short)."));
  EXPECT_EQ(g.TurnTrades, 1);
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

// The review of a cover names a carryover of more than 1 of loss, or more
// than 0.50 of gains, realised so far this year.
TEST_F(ShortOrderTest, TheCoverReviewNamesTheYearsGainsOrLoss) {
  const struct {
    double cap_gains;
    const char* note;  // empty: no note
  } cases[] = {
      {-1.5, "(You have a capital loss carryover to date, of $1.50)\r\r"},
      {-1, ""},
      {0.6, "(You have net capital gains so far this year, of $0.60)\r\r"},
      {0.5, ""},
  };
  for (const auto& c : cases) {
    ShortOrderWorld t;
    t.Short(P, 1, C, 7, 69.93);
    t.g.CapGains(P) = c.cap_gains;
    t.ScriptCover({"7"});
    FrontTradeStock(t.g, 1, 0);
    const std::string review = t.Box("Review Terms of Proposed Purchase").text;
    // "(You have" begins both notes, so the rows at exactly -1 and 0.50 also prove that neither of
    // them appears.
    EXPECT_EQ(Has(review, "(You have"), *c.note != 0) << c.cap_gains << ": " << review;
    if (*c.note) {
      EXPECT_TRUE(Has(review, std::string(c.note) + "You will have a capital loss")) << review;
    }
  }
}

// A block bought back above the ask moves the price for good only while
// the player is still short; a cover that closes the position leaves the
// price where it was quoted. 20,000 shares at 10.01 are tier 2, 10,000 tier 1.
TEST_F(ShortOrderTest, ABlockCoverMovesThePriceOnlyWhileStillShort) {
  const struct {
    const char* count;
    // Covering all 20,000 leaves the value at 100. Covering 10,000 leaves 10,000 short, and the
    // tier 1 rise of half a percent stays: 100 x 1.005 = 100.5. The factor is a single-precision
    // literal, like the one it is compared with.
    double value_after;
  } cases[] = {{"20000", 100}, {"10000", 100 * (1 + 0.005_sgl)}};
  for (const auto& c : cases) {
    ShortOrderWorld t;
    t.Short(P, 1, C, 20000, 199800);
    t.g.CoverLargeCorp = C;
    t.hp.ui.AcceptAllBoxes();
    t.ScriptCover({c.count});
    t.hp.ui.AnswerBox("Unable to Execute Large Order", Answer::kYes);
    FrontShortCover(t.g);
    EXPECT_TRUE(t.Shown("Unable to Execute Large Order")) << c.count;
    EXPECT_NEAR(t.g.MktValue(C), c.value_after, 1e-9) << c.count;
    t.ExpectNoErrors();
  }
}

TEST_F(ShortOrderTest, PartialCoverKeepsTheRestShort) {
  Short(P, 1, C, 7, 69.93);
  ScriptCover({"3"});
  FrontTradeStock(g, 1, 0);
  EXPECT_EQ(g.HoldShares(1, P), -4);
  // Three shares cost 30 plus 10 commission while the margin falls from 70 to 40 and gives back
  // 30, so cash drops by 10 only.
  EXPECT_DOUBLE_EQ(Cash(), 100000 - 10);
  EXPECT_DOUBLE_EQ(Margin(), 40);
  EXPECT_FALSE(Has(Box("STOCK TRADE CONFIRMATION").text, "This closes out"));
}

TEST_F(ShortOrderTest, CoverRefusals) {
  struct Case {
    const char* what;
    int64_t short_acme, short_xeno;
    const char* count;  // typed; empty for no input box
    const char* text;
  };
  const Case cases[] = {
      {"no shorts", 0, 0, "", "Ann does not have any short positions to cover, at present."},
      {"other company", 0, 5, "", "Ann does not have a short position in the stock of Acme Widgets."},
      {"zero shares", 7, 0, "0", "TRANSACTION IS CANCELED..."},
  };
  for (const Case& c : cases) {
    ShortOrderWorld t;
    if (c.short_acme > 0) t.Short(P, 1, C, c.short_acme, 70);
    // XENO goes into slot 2, so slot 1 is empty in this row and the check on slot 1 below expects
    // zero.
    if (c.short_xeno > 0) t.Short(P, 2, X, c.short_xeno, 250);
    t.hp.ui.AcceptAllBoxes();
    // Only the row that gets as far as the input box scripts a count; the others are refused
    // before it. In all of them the short position must come out unchanged.
    if (*c.count) t.hp.ui.AnswerInput("Stock Short Cover Purchase", c.count);
    FrontShortCover(t.g);
    EXPECT_TRUE(t.SawText(c.text)) << c.what;
    EXPECT_EQ(t.g.HoldShares(1, P), -c.short_acme) << c.what;
    EXPECT_EQ(t.g.TurnTrades, 0) << c.what;
    t.ExpectNoErrors();
  }
}

}  // namespace
}  // namespace tess::testing::short_orders_test
