/*
 * Runs whole stock orders through FrontTradeStock against a scripted user interface. A test queues
 * the answers first, because the call goes through entry checks, warnings, quotation, share count,
 * review and confirmation before it returns; afterwards the recorded boxes, inputs and notices are
 * compared with the books in g. The second argument is 1 to buy and 2 to sell, and the third is a
 * preset share count, with 0 asking the player. Some state outlives an order, such as the trade
 * count and the companies last warned about, so many tables take a new DeskWorld per row.
 */
#include "trading/stock_desk.h"

#include <string>
#include <vector>

#include "platform/ui.h"
#include "shell/main_ids.h"
#include "tests/support/typed_answers.h"
#include "tests/trading/desk_fixture.h"
#include "text/strings.h"

namespace tess::testing::stock_desk_test {
namespace {

// Adds two arrangements to the trading world: a player with no free position left, and a company
// small enough for the ownership limits to matter.
struct DeskWorld : TradingWorld {
  // Gives the player 15 positions in companies 402..416.
  void FillPositions() {
    for (int k = 1; k <= 15; ++k) {
      Company(401 + k, "Filler", "F" + std::to_string(k));
      Hold(P, k, 401 + k, 10, 500);
    }
  }
  // Lets the public hold `pct` % of ACME, which has 10,000 shares.
  void SmallFloat(int pct) {
    // Shares count in units of a hundred million, so 0.0001 is 10,000 shares. The value is scaled
    // along with them, 0.005 / 0.0001 = 50.00, which keeps the usual price.
    g.Shares(C) = 0.0001;
    g.MktValue(C) = 0.005;
    if (pct < 100) {
      Activate(600, 70);
      // A corporation's holding is a percentage, not a share count: with pct at 4 it owns 96 and
      // leaves 400 shares to the public.
      Hold(600, 1, C, 100 - pct);
    }
  }
};

// Tests with one case use the fixture's own g and hp; those with a table mostly build a separate
// world.
class StockDeskTest : public ::testing::Test, public DeskWorld {};

// Follows one purchase from quote to headline. The ask is 50.00 * 1.001 = 50.05, so 100 shares
// cost 5,005 plus 10 commission.
TEST_F(StockDeskTest, CashPurchaseBooksSharesCostAndCountsATrade) {
  ScriptPurchase("100");
  FrontTradeStock(g, 1, 0);
  ExpectNoErrors();

  const auto& quote = Box("ACME Stock Quotation");
  EXPECT_TRUE(Has(quote.text, "Quoted Prices (Bid / Ask):  Bid 49.95 / Ask 50.05\r"));
  EXPECT_TRUE(Has(quote.text, "DO YOU WANT TO PLACE AN ORDER TO BUY THIS STOCK?"));
  ASSERT_EQ(hp.ui.Inputs().size(), 1u);
  // The box offers the maximum. 1,998 shares would come to 99,999.90, which the commission lifts
  // above the 100,000 in cash, so 1,997 is the most.
  EXPECT_EQ(hp.ui.Inputs()[0].default_text, "1,997");
  EXPECT_TRUE(Has(hp.ui.Inputs()[0].prompt,
                  "You have enough buying power to buy 1,997 shares of Acme Widgets (ACME):"));
  EXPECT_TRUE(Has(Box("Review Terms of Proposed Purchase").text, "for a total purchase price of $5,015.00."));

  EXPECT_DOUBLE_EQ(g.Cash(P), 94985);
  EXPECT_EQ(g.HoldCorp(1, P), C);
  EXPECT_EQ(g.HoldShares(1, P), 100);
  // The commission is part of the position's cost and not a separate expense.
  EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(1, P)), 5015);
  const auto& letter = Box("STOCK TRADE CONFIRMATION");
  EXPECT_TRUE(Has(letter.text, "Gilt & Fenn\rInvestment Brokers and Advisers\r1 Wall Street\r"));
  EXPECT_TRUE(Has(letter.text, "You have purchased 100 shares of Acme Widgets (ACME) at $50.05 per share, for a "
                               "total cost of $5,015.00, including a commission of $10.00."));
  EXPECT_TRUE(Headline("Ann buys 100 shares of ACME at $50.05 a share."));
  EXPECT_EQ(g.TurnTrades, 1);
  // An empty script shows that every queued answer was really asked for.
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

// A quote rates the selected company afresh: the main window's stock line,
// written at the last refresh, takes the quote's rating at once. The desk
// window of the single-screen edition shows the share price in that place,
// and keeps it.
TEST_F(StockDeskTest, AQuoteRewritesTheMainWindowsRatingLine) {
  const std::string stale = "Stock Price:  50.00  Rated:  Buy";
  for (const bool desk : {false, true}) {
    SCOPED_TRACE(desk);
    // A DeskFigures hook is what marks the desk window here. The unary plus makes the lambda a
    // plain function pointer, so both arms have one type.
    g.desk.DeskFigures = desk ? +[](GameState&) {} : nullptr;
    // A new form per pass, so that the label starts with the stale text again.
    g.hForm1 = hp.ui.NewForm(0, {"FORM1", "Tessarine", 0, 0, 360, 232});
    hp.ui.AddControl(g.hForm1, {platform::ControlKind::kLabel, kPriceLabel, stale, 0, 0, 170, 14});
    hp.ui.AnswerBox("Stock Quotation", Answer::kNo);
    FrontTradeStock(g, 1, 0);
    const std::string word = g.RatingWord;
    // The stale line says Buy; with the same word in the new rating, a missing rewrite of it would
    // go unnoticed.
    ASSERT_NE(word, "Buy");
    // Both passes leave a quotation with the same caption, so the latest box is taken.
    EXPECT_TRUE(Has(hp.ui.Boxes().back().box.text, "Analyst's Stock Rating:  " + text::UCase(word)));
    const std::string line = hp.ui.GetText(g.hForm1, kPriceLabel);
    if (desk)
      EXPECT_EQ(line, stale);
    else
      EXPECT_EQ(line, "Price:  50.00  Rated:  " + word);
  }
}

// The bought share joins the 40 in slot 1 instead of opening a slot, and the texts must use the
// singular.
TEST_F(StockDeskTest, OneSharePurchaseSaysShareAndAddsToTheHeldPosition) {
  Hold(P, 1, C, 40, 1800);
  g.Form25Open = 1;
  ScriptPurchase("1");
  FrontTradeStock(g, 1, 0);
  EXPECT_TRUE(Has(Box("Stock Quotation").text, "(You currently own 40 shares)\r\r"));
  EXPECT_TRUE(Has(Box("Review Terms").text, "You will be buying 1 share of the stock"));
  EXPECT_TRUE(Has(Box("STOCK TRADE CONFIRMATION").text, "You have purchased 1 share of Acme Widgets"));
  EXPECT_TRUE(Headline("Ann buys 1 share of ACME at $50.05 a share."));
  EXPECT_EQ(g.HoldShares(1, P), 41);
  // One share costs 50.05 + 10.00.
  EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(1, P)), 1800 + 60.05);
  EXPECT_EQ(g.Form25Open, 1);  // an existing position keeps the trading window
}

// A first purchase resets Form25Open to 0 when SingleScreen is 0 and leaves it at 1 otherwise, so
// the loop value doubles as the expected one.
TEST_F(StockDeskTest, NewPositionClosesTheTradingWindowOfTheMultiScreenEdition) {
  for (int single : {0, 1}) {
    g.SingleScreen = single;
    g.Form25Open = 1;
    // Both passes share one world. Without clearing the slot, the second purchase would add to the
    // first and would not be a new position.
    g.HoldCorp(1, P) = 0;
    g.HoldShares(1, P) = 0;
    ScriptPurchase("10");
    FrontTradeStock(g, 1, 0);
    EXPECT_EQ(g.Form25Open, single) << single;
  }
}

// Each row spoils one condition of an order that would otherwise reach the quotation, and expects
// a single notice and no box.
TEST_F(StockDeskTest, EntryChecksRefuseBeforeAnyQuote) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work on
    // the world passed in.
    void (*arrange)(DeskWorld&);
    int mode;
    const char* notice;  // part of the one notice shown
  };
  const Case cases[] = {
      {"background check, U.S. dollars",
       [](DeskWorld& t) { t.g.Year = t.g.StartYear, t.g.Quarter = 1, t.g.COCNT = 249; }, 1,
       "since the S.E.C. regulations require your brokers, Gilt & Fenn, to make sure"},
      {"background check, other currency",
       [](DeskWorld& t) {
         // The same clock as in the row above, early in the first quarter of the start year; the
         // currency alone changes the wording.
         t.g.Year = t.g.StartYear, t.g.Quarter = 1, t.g.COCNT = 249;
         t.g.CurrencyCode = "EUR";
       },
       2, "since the Stock Exchange regulations require"},
      {"no company selected", [](DeskWorld& t) { t.g.Selected = 7; }, 2,
       "No Selected Company has been chosen by you. You must first select a company whose stock you wish to sell."},
      {"company gone", [](DeskWorld& t) { t.g.ST(C) = 2; }, 1, "Acme Widgets has been liquidated"},
      {"fifteen positions, buying", [](DeskWorld& t) { t.FillPositions(); }, 1,
       "Transaction not permitted.... A player  is limited to 15 stock positions in this simulator"},
      {"fifteen positions, selling", [](DeskWorld& t) { t.FillPositions(); }, 2,
       "Consider closing one or more of those positions."},
      {"private company, no bonds", [](DeskWorld& t) { t.TakePrivate(C); }, 1,
       "Sorry, but Acme Widgets is a privately-held company. Its stock is not publicly-traded at this time. "},
  };
  for (const Case& c : cases) {
    DeskWorld t;
    c.arrange(t);
    FrontTradeStock(t.g, c.mode, 0);
    // Must stop the test on failure, since the next line indexes the first notice.
    ASSERT_EQ(t.Notices().size(), 1u) << c.what;
    EXPECT_TRUE(Has(t.Notices()[0], c.notice)) << c.what << ": " << t.Notices()[0];
    EXPECT_TRUE(t.hp.ui.Boxes().empty()) << c.what;
    EXPECT_EQ(t.g.TurnTrades, 0) << c.what;
  }
}

// With five trades already made this turn, the order is dropped without a word and the clock moves
// on instead, ten ticks to 310.
TEST_F(StockDeskTest, FiveTradesRunTenTicksAndShowNothing) {
  g.GameLoaded = 1;
  g.TurnTrades = 5;
  g.TickerText = std::string(400, '-');
  FrontTradeStock(g, 1, 0);
  ExpectNoErrors();
  EXPECT_EQ(g.COCNT, 310);
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(StockDeskTest, TooLittleBuyingPowerGetsTheInsufficientFundsNotice) {
  // One share costs 50.05 plus 10.00 commission, five cents more than this.
  g.Cash(P) = 60;
  hp.ui.AnswerBox("INSUFFICIENT FUNDS NOTICE", Answer::kOk);
  FrontTradeStock(g, 1, 0);
  EXPECT_EQ(Box("INSUFFICIENT FUNDS NOTICE").text,
            "You do not have buying power sufficient to buy any stock of Acme Widgets at this time.");
  EXPECT_EQ(Box("INSUFFICIENT FUNDS NOTICE").icon, platform::Icon::kStop);
  EXPECT_EQ(hp.ui.Boxes().size(), 1u);
}

// Three limits compete and the smallest one sets the wording. Cash would buy 1,997 shares, so in
// this small company the public float or the 5% rule decides.
TEST_F(StockDeskTest, MaximumWordingFollowsWhatLimitsIt) {
  struct Case {
    const char* what;
    // At 4 the float of 400 shares lies below the 500 that 5% allows; at 100 the 5% rule is the
    // tighter one.
    int public_pct;
    // 600 shares are already past the 500 allowed, so the maximum is 0 and not a negative number.
    int64_t held;
    const char* prompt;   // part of the share-count prompt
    const char* refusal;  // part of the refusal of one share too many
  };
  const Case cases[] = {
      {"float", 4, 0, "You can buy up to 400 shares of Acme Widgets (ACME):",
       "ERROR: You can only buy 400 shares of Acme Widgets. That is the total number of publicly-traded shares"},
      {"five percent", 100, 0,
       "You can buy 500 shares of Acme Widgets (ACME): S.E.C. Rules limit you to owning 5% of the company.",
       "ERROR: You can only buy 500 shares of Acme Widgets. Under Securites Exchange Act Regulations, you may not "
       "acquire more than 5% of the outstanding stock"},
      {"already above five percent", 100, 600, "You can buy 0 shares of Acme Widgets (ACME): S.E.C. Rules",
       "ERROR: You cannot buy any more shares of Acme Widgets. Under Securites Exchange Act Regulations"},
  };
  for (const Case& c : cases) {
    DeskWorld t;
    t.SmallFloat(c.public_pct);
    if (c.held > 0) t.Hold(P, 1, C, c.held, 30000);
    const std::string max = c.held > 0 ? "0" : c.public_pct < 5 ? "400" : "500";
    // One more than allowed: 401, 501 and 1.
    t.QuoteAndCount(std::to_string(std::stoi(max) + 1));
    t.hp.ui.AnswerInput("Enter Number of Shares To Buy", "");  // asked again, then cancelled
    FrontTradeStock(t.g, 1, 0);
    // A refused count brings the input box back, which is why there are two inputs but one notice.
    ASSERT_EQ(t.hp.ui.Inputs().size(), 2u) << c.what;
    EXPECT_TRUE(Has(t.hp.ui.Inputs()[0].prompt, c.prompt)) << c.what << ": " << t.hp.ui.Inputs()[0].prompt;
    EXPECT_EQ(t.hp.ui.Inputs()[0].default_text, max) << c.what;
    ASSERT_EQ(t.Notices().size(), 1u) << c.what;
    EXPECT_TRUE(Has(t.Notices()[0], c.refusal)) << c.what << ": " << t.Notices()[0];
    EXPECT_FALSE(t.Shown("Review Terms")) << c.what;
  }
}

// A preset count has nobody to ask again, so the refusal that would repeat the input box ends the
// order here.
TEST_F(StockDeskTest, PresetCountAboveTheMaximumEndsTheOrder) {
  SmallFloat(100);
  hp.ui.AnswerBox("Stock Quotation", Answer::kYes);
  FrontTradeStock(g, 1, 501);
  EXPECT_TRUE(hp.ui.Inputs().empty());
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_TRUE(Has(Notices()[0], "ERROR: You can only buy 500 shares"));
  EXPECT_FALSE(Shown("Review Terms"));
}

// The scripted text is no number: had the input box opened, the order for 20 could not have gone
// through.
TEST_F(StockDeskTest, PresetCountSkipsTheInputBox) {
  ScriptPurchase("unused");
  FrontTradeStock(g, 1, 20);
  EXPECT_TRUE(hp.ui.Inputs().empty());
  EXPECT_EQ(g.HoldShares(1, P), 20);
}

// Cancel ends the order without a word; a negative number or 0 end it with
// a notice that says which counts the box takes.
TEST_F(StockDeskTest, ShareAnswersAreReadWithoutDollarsBlanksAndCommas) {
  struct Case {
    const char* answer;
    // The count as the review prints it, with its comma, whatever form the player typed it in.
    const char* count;  // in the review; empty when the order ends
    bool refused;       // a notice says what the box accepts
  };
  // Dollar signs, blanks and commas are dropped and words after the number are ignored, so "20
  // shares" is an order for 20.
  const Case cases[] = {{"$1,000", "1,000", false}, {" 1 000 ", "1,000", false}, {"20 shares", "20", false},
                        {"", "", false},            {"-5", "", true},            {"0", "", true}};
  for (const Case& c : cases) {
    DeskWorld t;
    t.QuoteAndCount(c.answer);
    // Readable counts get as far as the review and are cancelled there, so no row may leave shares
    // or a counted trade behind.
    if (*c.count) t.hp.ui.AnswerBox("Review Terms", Answer::kCancel);
    FrontTradeStock(t.g, 1, 0);
    EXPECT_EQ(t.Shown("Review Terms"), *c.count != 0) << c.answer;
    if (*c.count) {
      // The leading "buying " ties the count to its beginning, so a longer number ending in the
      // same digits would not match.
      EXPECT_TRUE(Has(t.Box("Review Terms").text, std::string("buying ") + c.count + " share")) << c.answer;
    }
    ASSERT_EQ(t.Notices().size(), c.refused ? 1u : 0u) << c.answer;
    if (c.refused) {
      EXPECT_TRUE(t.Notices()[0].starts_with("Please enter a whole number of shares from 1 to ")) << t.Notices()[0];
      EXPECT_TRUE(t.Notices()[0].ends_with(". No order was placed.")) << t.Notices()[0];
    }
    EXPECT_EQ(t.g.HoldShares(1, P), 0) << c.answer;
    EXPECT_EQ(t.g.TurnTrades, 0) << c.answer;
  }
}

// An answer that is no number, or none a count can be, or part of a share,
// is told with what the box takes and asked again; the count typed next is
// the order's.
TEST_F(StockDeskTest, AnAnswerThatIsNoNumberIsToldAndAskedAgain) {
  // The shared rows are built around 10 as the count finally accepted. A row with an empty told
  // text is understood the first time.
  std::vector<UnreadableAnswer> rows = AnswerRows("10");
  // Fractions are refused, not rounded, even where the whole part would be a valid count.
  rows.push_back({"12.5", "\"12.5\" is not a whole number."});
  rows.push_back({"0.5", "\"0.5\" is not a whole number."});
  for (const UnreadableAnswer& row : rows) {
    SCOPED_TRACE(row.typed);
    DeskWorld t;
    t.QuoteAndCount(row.typed);
    // Only a row that is told off is asked again. A second answer queued for the others would stay
    // in the script and fail the check below.
    if (*row.told) t.hp.ui.AnswerInput("Enter Number of Shares To Buy", "10");
    t.hp.ui.AnswerBox("Review Terms", Answer::kCancel);
    FrontTradeStock(t.g, 1, 0);
    EXPECT_EQ(t.Notices(), ToldFor(row, "Please enter a whole number of shares from 1 to 1,997."));
    ASSERT_EQ(t.hp.ui.Inputs().size(), *row.told ? 2u : 1u);
    // The repeated box offers the maximum again, not the text that was refused.
    EXPECT_EQ(t.hp.ui.Inputs().back().default_text, "1,997");
    EXPECT_TRUE(Has(t.Box("Review Terms").text, "buying 10 shares"));
    EXPECT_TRUE(t.hp.ui.UnusedScript().empty());
    t.ExpectNoErrors();
  }
}

// No at the review goes back to the quotation, unlike Cancel, which ends the order. The first
// order for 10 must leave no shares and no counted trade.
TEST_F(StockDeskTest, NoAtTheReviewQuotesAgainAndCountsOnlyTheBookedTrade) {
  QuoteAndCount("10");
  hp.ui.AnswerBox("Review Terms", Answer::kNo);
  // Queued after the first round's answers, so that these serve the second quotation.
  ScriptPurchase("20");
  FrontTradeStock(g, 1, 0);
  long quotes = 0;
  // Counts the boxes by caption, because the two quotations look alike.
  for (const auto& b : hp.ui.Boxes()) quotes += b.box.caption == "ACME Stock Quotation";
  EXPECT_EQ(quotes, 2);
  EXPECT_EQ(g.HoldShares(1, P), 20);
  EXPECT_EQ(g.TurnTrades, 1);
}

TEST_F(StockDeskTest, QuoteShowsRatingYieldTrendAndTheSpread) {
  // The dips from 1.75 to 1.72 and from 1.80 to 1.78 break any run of rises, so the trend is
  // worded as a percentage.
  History(C, {1.6, 1.7, 1.75, 1.72, 1.8, 1.78, 2.0});  // no run, but 17 % up in 3 months
  // The bid of 0.1998 and the ask of 0.2002 would both print as 0.20; the quote then shows the ask
  // one cent higher, as 0.21.
  g.MktValue(C) = 2.0;                           // 0.20 a share: bid and ask texts coincide
  hp.ui.AnswerBox("Stock Quotation", Answer::kNo);
  FrontTradeStock(g, 1, 0);
  const std::string q = Box("ACME Stock Quotation").text;
  EXPECT_TRUE(Has(q, "STOCK QUOTE:  Acme Widgets (ACME)\r\rCredit Rating:  ")) << q;
  EXPECT_TRUE(Has(q, "\rAnalyst's Stock Rating:  " + text::UCase(g.RatingWord) + "\rDividend Yield:  0.0%\r")) << q;
  EXPECT_TRUE(Has(q, "Stock Price Trend: Up 17% in the last 3 months\rLast Price: 0.20\r")) << q;
  EXPECT_TRUE(Has(q, "Bid 0.20 / Ask 0.21\rNumber of Shares Available: 1,000,000,000\r\r")) << q;
  EXPECT_TRUE(Has(q, "There is a commission of $10.00 on all stock trades.\r\r")) << q;
  EXPECT_EQ(Box("ACME Stock Quotation").buttons, platform::Buttons::kYesNo);
  EXPECT_EQ(g.ResearchRating, 1);  // kept for the reports, as the rating word says
  // No at the quotation ends the order before a count is asked for.
  EXPECT_TRUE(hp.ui.Inputs().empty());
}

// Bid and ask are 0.999 and 1.001 times the price with both factors in single
// precision, a little above their decimals: a quote within a hair under half
// a cent rounds up.
TEST_F(StockDeskTest, QuotesOnHalfCentBoundariesRoundWithSinglePrecisionFactors) {
  // First row: the price is 10.015015013, and 0.999 in single precision is about 0.9990000129. The
  // bid becomes 10.005000127 and prints as 10.01, where the double factor would give 10.00. The
  // last row's bid of about 10.004985 is too far below for that, so it stays at 10.00.
  const struct {
    double value;  // MktValue of 10 hundred-million shares
    const char* quote;
  } cases[] = {
      {100.15015013013013, "Bid 10.01 / Ask 10.03"},  // bid 10.004999998 in double
      {100.15015015015015, "Bid 10.01 / Ask 10.03"},  // bid on the half cent
      {100.14985012985017, "Bid 10.00 / Ask 10.03"},  // ask 10.024999998 in double
      {100.15, "Bid 10.00 / Ask 10.03"},              // bid clearly under the half cent
  };
  for (const auto& c : cases) {
    DeskWorld t;
    // Fixes the divisor at 10, so the price is a tenth of the value in the table.
    t.g.Shares(C) = 10;
    t.g.MktValue(C) = c.value;
    t.hp.ui.AnswerBox("Stock Quotation", Answer::kNo);
    FrontTradeStock(t.g, 1, 0);
    EXPECT_TRUE(Has(t.Box("ACME Stock Quotation").text, std::string("Quoted Prices (Bid / Ask):  ") + c.quote + "\r"))
        << c.value << ": " << t.Box("ACME Stock Quotation").text;
  }
}

// The length of the fall picks the wording, and a tip on the company replaces it. The third row
// has the first row's prices and differs in the tip alone.
TEST_F(StockDeskTest, BrokerWarnsOnceAgainstAFallingStock) {
  struct Case {
    const char* what;
    // n + 1 values make n falls: six values give five months down, twelve give eleven.
    std::vector<double> months;
    int insider;
    const char* part;
    const char* run;  // the months, after the blank of "for " and the number word's own
  };
  const Case cases[] = {
      {"five months down", {60, 59, 58, 57, 56, 55}, 0,
       "for  five consecutive months.\r\rYour broker is skeptical, "
       "and asks, \"ARE YOU SURE YOU WANT TO BUY THIS STOCK?\"",
       ", for  five consecutive months.\r\r"},
      {"eleven months down", {70, 69, 68, 67, 66, 65, 64, 63, 62, 61, 60, 59}, 0,
       "ARE YOU SURE YOU WANT TO BUY THIS PIECE OF JUNK? ARE YOU OUT OF YOUR MIND?\"",
       ", for  eleven consecutive months.\r\r"},
      {"insider tip", {60, 59, 58, 57, 56, 55}, C,
       "\"Why are you buying this stock in a sick company? Do you know something I don't know?\"",
       " has been falling steadily, for  five consecutive months.\r\r"},
  };
  for (const Case& c : cases) {
    DeskWorld t;
    t.History(C, c.months);
    // Names the company the player has inside knowledge of; rows with 0 have none.
    t.g.InsiderEarn = static_cast<int16_t>(c.insider);
    t.hp.ui.AnswerBox("Warning from Your Stock Brokers, Gilt & Fenn", Answer::kYes);
    t.hp.ui.AnswerBox("Stock Quotation", Answer::kNo);
    FrontTradeStock(t.g, 1, 0);
    const auto& w = t.Box("Warning from Your Stock Brokers");
    EXPECT_TRUE(Has(w.text, "The stock of ACME has been falling ")) << c.what;
    EXPECT_TRUE(Has(w.text, c.part)) << c.what << ": " << w.text;
    EXPECT_TRUE(Has(w.text, c.run)) << c.what << ": " << w.text;
    EXPECT_EQ(w.default_button, 2);
    EXPECT_EQ(w.icon, platform::Icon::kStop);
    // Yes at the warning continues to the quotation.
    EXPECT_TRUE(t.Shown("Stock Quotation")) << c.what;
    EXPECT_EQ(t.g.LastWarnedCorp, C);
    // The same company in a row is not warned about again.
    t.hp.ui.AnswerBox("Stock Quotation", Answer::kNo);
    // The box list keeps growing, so the second order is judged by what it adds: the quotation and
    // no warning.
    const auto before = t.hp.ui.Boxes().size();
    FrontTradeStock(t.g, 1, 0);
    ASSERT_EQ(t.hp.ui.Boxes().size(), before + 1) << c.what;
    EXPECT_EQ(t.hp.ui.Boxes().back().box.caption, "ACME Stock Quotation");
  }
}

// One box means that the quotation never opened. The company is still remembered as warned about,
// although the player declined.
TEST_F(StockDeskTest, DecliningTheWarningEndsTheOrder) {
  History(C, {60, 59, 58, 57, 56, 55});
  hp.ui.AnswerBox("Warning from Your Stock Brokers", Answer::kNo);
  FrontTradeStock(g, 1, 0);
  EXPECT_EQ(hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(g.LastWarnedCorp, C);
}

TEST_F(StockDeskTest, BrokerWarnsAgainstAnInsolventCompany) {
  // The company's market value is 500, so a loan of this size leaves it insolvent without any
  // falling prices.
  g.Loan(C) = 100000;  // far beyond its assets
  hp.ui.AnswerBox("Warning from Your Stock Brokers", Answer::kNo);
  FrontTradeStock(g, 1, 0);
  ExpectNoErrors();
  const std::string w = Box("Warning from Your Stock Brokers").text;
  EXPECT_TRUE(Has(w, "This is an extremely risky investment, as Acme Widgets is operating under bankruptcy "
                     "protection, and its stock "))
      << w << " rating " << g.CredRating(C);
  // The rating comes out of the game's own calculation, so the expected sentence is chosen by it:
  // 1 gives the milder wording.
  EXPECT_TRUE(Has(w, g.CredRating(C) == 1 ? "may soon become partly or totally worthless"
                                          : "is almost certain to become totally worthless"));
  EXPECT_TRUE(Has(w, "\r\rARE YOU SURE YOU WANT TO BUY STOCK IN THIS ")) << w;
  EXPECT_EQ(hp.ui.Boxes().size(), 1u);
}

// A private company's stock cannot be bought, but with traded convertibles the player gets a
// question in place of the plain notice. Yes hands the order over to the bond desk.
TEST_F(StockDeskTest, PrivateCompanyOffersItsTradedConvertibles) {
  TakePrivate(C);
  g.JBOS(C) = 100;
  g.BCOUP(C) = "2035cv|400|@05.25";
  hp.ui.AnswerBox("Trade ACME Convertibles?", Answer::kYes);
  hp.ui.AnswerBox("ACME Bond Quotation", Answer::kOk);
  // An empty answer cancels the purchase at the bond desk, which ends the order.
  hp.ui.AnswerInput("Bond Purchase", "");
  FrontTradeStock(g, 1, 0);
  ExpectNoErrors();
  const auto& b = Box("Trade ACME Convertibles?");
  EXPECT_EQ(b.text,
            "Sorry, but Acme Widgets is a privately-held company. Its stock is not publicly-traded at this time. "
            "However, the company does have publicly-traded convertible bonds.\r\rDO YOU WANT TO BUY ITS "
            "CONVERTIBLE BONDS?");
  EXPECT_EQ(b.buttons, platform::Buttons::kYesNoCancel);
  EXPECT_EQ(b.default_button, 2);
  EXPECT_TRUE(Shown("ACME Bond Quotation"));  // the bond desk's purchase
  EXPECT_FALSE(Shown("Stock Quotation"));
}

// For a public company the bonds are a suggestion: 500 lies between 384 and 576, the 20% band
// around 480. No returns to the stock order.
TEST_F(StockDeskTest, ConvertiblesNearTheirConversionValueAreSuggestedOnce) {
  g.JBOS(C) = 100;
  g.BCOUP(C) = "2035cv|480|@05.25";  // market value 500 lies within 20 % of 480
  hp.ui.AnswerBox("Trade ACME Convertibles?", Answer::kNo);
  hp.ui.AnswerBox("Stock Quotation", Answer::kNo);
  FrontTradeStock(g, 1, 0);
  EXPECT_TRUE(Has(Box("Trade ACME Convertibles?").text,
                  "FOR YOUR INFORMATION: \r\rAcme Widgets has an issue of 5.25% convertible bonds, that you might "
                  "prefer to invest in, instead of the common stock."));
  EXPECT_TRUE(Shown("Stock Quotation"));  // No goes on with the stock
  // Remembering the company keeps the second order below from repeating the offer, so it adds one
  // box, the quotation.
  EXPECT_EQ(g.LastCvOfferCorp, C);
  EXPECT_FALSE(Shown("Bond Quotation"));
  hp.ui.AnswerBox("Stock Quotation", Answer::kNo);
  const auto before = hp.ui.Boxes().size();
  FrontTradeStock(g, 1, 0);
  EXPECT_EQ(hp.ui.Boxes().size(), before + 1);
}

// One entry point serves long and short trades: an existing short, or a sale without a position,
// moves the order to the short desks. Every row stops before a trade, so the holding must not
// change.
TEST_F(StockDeskTest, ShortPositionsAndShortSalesGoToTheirOwnDesks) {
  struct Case {
    const char* what;
    int mode;
    int64_t held;       // 0: no position
    // The selling rows need a level that permits short sales; at 0 the order would be refused, as
    // the next test shows.
    int32_t level;
    const char* box;    // caption answered Yes; empty for none
    const char* quote;  // in the quote of the short desk that takes over
  };
  const Case cases[] = {
      {"buying while short", 1, -50, 0, "Must Close Short Position in ACME", "(You are currently short 50 shares)"},
      {"selling while short", 2, -50, 300, "", "(You are already short 50 shares)"},
      {"selling without a position", 2, 0, 300, "Sell Short?", "SELL THIS STOCK SHORT NOW?"},
  };
  for (const Case& c : cases) {
    DeskWorld t;
    if (c.held != 0) t.Hold(P, 1, C, c.held, 2490);
    t.g.TradingLevel(P) = c.level;
    t.g.ShortWarnedCorp = C;
    if (*c.box) t.hp.ui.AnswerBox(c.box, Answer::kYes);
    // The cover quotation is only acknowledged, so OK moves on to the share count; the short-sale
    // quotation asks a question, and No ends it.
    t.hp.ui.AnswerBox("ACME Stock Quotation", c.mode == 1 ? Answer::kOk : Answer::kNo);
    // The empty count cancels the cover, the one row that gets this far.
    t.hp.ui.AnswerInput("Short Cover Purchase", "");
    FrontTradeStock(t.g, c.mode, 0);
    t.ExpectNoErrors();
    const auto& quote = t.Box("ACME Stock Quotation").text;
    EXPECT_TRUE(Has(quote, c.quote)) << c.what << ": " << quote;
    EXPECT_FALSE(Has(quote, "ORDER TO BUY THIS STOCK?") || Has(quote, "ORDER TO SELL THIS STOCK?")) << c.what;
    // The redirecting question, if the row has one, and a single quotation: the long desk must not
    // show its own first.
    EXPECT_EQ(t.hp.ui.Boxes().size(), *c.box ? 2u : 1u) << c.what;
    EXPECT_EQ(t.g.HoldShares(1, P), c.held) << c.what;
  }
}

// A sale without a position is refused when the trading level is too low. A nonzero CheatMark
// changes the reason from missing net worth to a frozen status, worded by the level at which it
// was frozen.
TEST_F(StockDeskTest, NoviceCannotSellShort) {
  struct Case {
    const char* currency;
    int cheat;
    int32_t level;
    const char* part;
  };
  const Case cases[] = {
      {"USA", 0, 0, "net worth in your account of at least $300,000.\r\n\r\nBecause potential losses"},
      {"EUR", 0, 0, "at least €270,000 Euros ($300,000 U.S.).\r\n\r\n"},
      {"USA", 7, 200, "so your Trading Status has been frozen. Thus, your trading activity is limited to buying"},
      {"USA", 7, 0, "has been frozen at the novice level, where you may only make cash purchases"},
  };
  for (const Case& c : cases) {
    DeskWorld t;
    t.g.CurrencyCode = c.currency;
    // Only the Euro row changes the currency settings. The threshold is converted at 0.9, so
    // $300,000 reads as €270,000 with the dollar figure after it.
    if (std::string(c.currency) == "EUR") {
      t.g.CurrencySym = "€";
      t.g.CurrencyUnit = " Euros";
      t.g.ExchRate = 0.9f;
    }
    t.g.CheatMark(P) = c.cheat;
    t.g.TradingLevel(P) = c.level;
    FrontTradeStock(t.g, 2, 0);
    ASSERT_EQ(t.Notices().size(), 1u);
    EXPECT_TRUE(Has(t.Notices()[0], c.part)) << t.Notices()[0];
    // The refusal comes before the question about selling short and before any quotation.
    EXPECT_TRUE(t.hp.ui.Boxes().empty());
    EXPECT_TRUE(t.hp.ui.Inputs().empty());
  }
}

}  // namespace
}  // namespace tess::testing::stock_desk_test
