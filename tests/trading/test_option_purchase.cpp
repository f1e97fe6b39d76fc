// The player's option purchase, played through its boxes, the quote table
// and the position list: what it books, shows and refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "option_desk_world.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/options.h"
#include "trading/options/option_record.h"
#include "trading/options/orders.h"

namespace tess::testing::option_purchase_test {
namespace {

// A script finds its box by these texts: the same constant queues the answer and, for the two box
// captions, looks up the box afterwards. If the desk's wording changes, these must change with it,
// or the scripted answers go unused.
constexpr const char* kStrikePrompt = "Enter the strike price";
constexpr const char* kCountPrompt = "Enter the number of options to buy";
constexpr const char* kConfirm = "CONFIRM PENDING OPTION PURCHASE ORDER";
constexpr const char* kConfirmation = "OPTION TRADE CONFIRMATION:";

// A price of 40 puts the strike of 40 that most orders type at the money. This is a plain struct
// rather than a fixture so that a table test can build a fresh world for each row.
struct PurchaseWorld : OptionDeskWorld {
  PurchaseWorld() { Price(C, 40); }

  // The asked price per share on a line of the quote table.
  static double AskedOn(const std::string& line) {
    // The key leaves out the word before "price", so it fits a line quoted at the ask or at the
    // bid. A line without the key gives -1, which the check for a price above 0 then catches.
    const std::string key = "price per share = ";
    const auto at = line.find(key);
    return at == std::string::npos ? -1 : text::Val(line.substr(at + key.size(), 18));
  }
  // Strike, the first month of the table, the count, Yes and OK. Returns
  // where the quote table's lines will be.
  std::vector<std::string>& ScriptPurchase(const std::string& strike, const std::string& count) {
    // The answers are queued in the order the desk asks for them. The quote lines are filled in
    // while FrontBuyOptions runs, so the caller must keep the result as a reference and read it
    // after that call.
    hp.ui.AnswerInput(kStrikePrompt, strike);
    std::vector<std::string>& quotes = PickLine(1);
    hp.ui.AnswerInput(kCountPrompt, count);
    hp.ui.AnswerBox(kConfirm, Answer::kYes);
    hp.ui.AnswerBox(kConfirmation, Answer::kOk);
    return quotes;
  }
  // A contract covers 100 shares. The commission is 5 for the order plus 1 for each contract, and
  // it is part of the cost that the ledger record stores as its money.
  static double Total(double asked, int n) { return 5 + n * 100 * asked + n; }
  // Slot 0 of the ledger holds the number of records, so positions start at slot 1. An empty slot
  // reads back with 0 contracts, and the table tests rely on that for orders that book nothing.
  OptionRecord Record(long slot) { return ParseOptionRecord(g.OptionLedger(slot)); }
};

class OptionPurchaseTest : public ::testing::Test, public PurchaseWorld {};

// Follows one order through everything it touches: cash, ledger record, trade counter, posted news
// and the text of both boxes. The strike is typed with a dollar sign to show that the sign is
// accepted.
TEST_F(OptionPurchaseTest, ABookedPurchaseEndToEnd) {
  hp.ui.AcceptAllBoxes();
  auto& quotes = ScriptPurchase("$40", "3");
  FrontBuyOptions(g, 1);
  ASSERT_FALSE(quotes.empty());
  // The expected cost starts from the price the player was shown, not from a fixed number. The
  // test therefore holds when the premium model changes, as long as the desk charges what it
  // quoted.
  const double asked = AskedOn(quotes[0]);
  ASSERT_GT(asked, 0);
  const double total = Total(asked, 3);
  EXPECT_EQ(hp.ui.Inputs().at(0).default_text, "40");
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 - total, 1e-6);
  const OptionRecord r = Record(1);
  EXPECT_EQ(r.company, C);
  EXPECT_EQ(r.type, 1);
  EXPECT_EQ(r.holder, P);
  EXPECT_EQ(r.contracts, 3);
  EXPECT_EQ(r.strike, 40);
  // The game stands in June 2030, so the first line of the quote table is July.
  EXPECT_EQ(r.month, 7);
  EXPECT_EQ(r.year, 2030);
  EXPECT_NEAR(r.money, total, 1e-6);
  EXPECT_EQ(g.OptListed(C), 1);
  EXPECT_EQ(g.TurnTrades, 1);
  EXPECT_TRUE(Posted("Ann purchases 7/2030 call options on stock of ACME"));
  const std::string& letter = Box(kConfirmation).text;
  EXPECT_TRUE(Has(letter, "You have purchased 3 call options expiring in mid-month in July, 2030, with a strike "
                          "price of $40.00 per share."));
  EXPECT_TRUE(Has(letter, "or a total of 300 shares."));
  EXPECT_TRUE(Has(Box(kConfirm).text, "The total cost of this purchase will be $" + Num("* ###,.00", total)));
  EXPECT_EQ(Box(kConfirm).icon, platform::Icon::kQuestion);
  EXPECT_EQ(Box(kConfirmation).icon, platform::Icon::kInformation);
  // An answer left over would mean that a question in the script was not asked.
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
  ExpectNoErrors();
}

TEST(OptionPurchaseCostTest, CommissionIsFivePerOrderAndOnePerContract) {
  // 5 + 3 x 100 x 2.10 + 3 = 5 + 630 + 3 = 638. The other tests take their expected costs from
  // this helper, so it is checked here against a number worked out by hand.
  EXPECT_DOUBLE_EQ(PurchaseWorld::Total(2.10, 3), 638);
}

// A purchase beyond the cash borrows the rest on margin; a second one in
// the same series joins the first record.
TEST_F(OptionPurchaseTest, AShortfallIsBorrowedAndTheSameSeriesMerges) {
  Company(402, "Dovetail Industries", "DOVE");
  Hold(P, 1, 402, 2000, 100000);  // 100,000 of stock to borrow against
  hp.ui.AcceptAllBoxes();
  // The first order is there to learn what three contracts cost. The second is the same order at
  // the same quote, so its cost is known before it is placed.
  auto& first = ScriptPurchase("40", "3");
  FrontBuyOptions(g, 1);
  const double total = Total(AskedOn(first.at(0)), 3);
  // Leaves the cash exactly 300 short of the second order, so the cash must end at 0 and the loan
  // must grow by 300.
  g.Cash(P) = total - 300;
  // Taken just before the second order, since the test is about the growth of the loan and not its
  // level.
  const double loan = static_cast<double>(g.Loan(P));
  ScriptPurchase("40", "3");
  FrontBuyOptions(g, 1);
  EXPECT_EQ(static_cast<double>(g.Cash(P)), 0);
  EXPECT_NEAR(static_cast<double>(g.Loan(P)) - loan, 300, 1e-6);
  // Still one record after two orders: the contracts add up to 3 + 3 = 6 and the money to twice
  // the cost, while the trade counter goes up for both orders.
  EXPECT_EQ(text::Val(g.OptionLedger(0)), 1);
  EXPECT_EQ(Record(1).contracts, 6);
  EXPECT_NEAR(Record(1).money, 2 * total, 1e-6);
  EXPECT_EQ(g.TurnTrades, 2);
  ExpectNoErrors();
}

// The columns are the strikes typed, how often the quote table is closed without a pick, the
// answer to the cancel question that follows, the counts typed and the contracts booked. At a
// price of 40 the strike 25 lies below the minimum of 30 and is asked again; "$ 4 0" is read as 40
// and "1 0" as 10.
TEST(OptionPurchaseInputTest, AnswersThatEndOrRepeatAQuestion) {
  const OrderAnswers cases[] = {
      {"empty strike", {""}, 0, Answer::kNo, {}, 0},
      {"strike 0", {"0"}, 0, Answer::kNo, {}, 0},
      {"strike out of range, then with $ and blank", {"25", "$ 4 0"}, 0, Answer::kNo, {"2"}, 2},
      {"no month picked, not cancelled", {"40"}, 1, Answer::kNo, {"2"}, 2},
      {"no month picked, Yes cancels", {"40"}, 1, Answer::kYes, {}, 0},
      {"no month picked, Cancel cancels", {"40"}, 1, Answer::kCancel, {}, 0},
      {"count above the maximum, then within", {"40"}, 0, Answer::kNo, {"9,999,999", "1 0"}, 10},
      {"empty count", {"40"}, 0, Answer::kNo, {""}, 0},
      {"count 0", {"40"}, 0, Answer::kNo, {"0"}, 0},
  };
  for (const auto& c : cases) {
    PurchaseWorld w;
    w.hp.ui.AcceptAllBoxes();  // a note on the contracts offered, if the quote brings one
    for (const auto& s : c.strikes) w.hp.ui.AnswerInput(kStrikePrompt, s);
    // Closing the table without a pick brings up the cancel question. After No the table opens
    // again for the same strike, which is why such a row types its strike once.
    for (int i = 0; i < c.month_closes; ++i) {
      w.PickLine(0);
      w.hp.ui.AnswerBox("No option selected. Do you want to cancel the purchase?", c.no_pick);
    }
    // A month is picked in the rows that go on to the count question. Queued for the others, the
    // pick would be left over and fail the check for unused answers.
    if (c.no_pick == Answer::kNo && !c.counts.empty()) w.PickLine(1);
    for (const auto& n : c.counts) w.hp.ui.AnswerInput(kCountPrompt, n);
    // The two closing boxes are scripted just for rows that book something, for the same reason.
    if (c.booked > 0) {
      w.hp.ui.AnswerBox(kConfirm, Answer::kYes);
      w.hp.ui.AnswerBox(kConfirmation, Answer::kOk);
    }
    FrontBuyOptions(w.g, 1);
    EXPECT_EQ(w.Record(1).contracts, c.booked) << c.name;
    EXPECT_EQ(w.g.TurnTrades, c.booked > 0 ? 1 : 0) << c.name;
    EXPECT_EQ(static_cast<double>(w.g.Cash(P)) < 100000, c.booked > 0) << c.name;
    EXPECT_TRUE(w.hp.ui.UnusedScript().empty()) << c.name;
    w.ExpectNoErrors();
  }
}

// A count that is no number, or none a count can be, is told with what the
// box takes and asked again; the count typed next is bought.
TEST(OptionPurchaseInputTest, ACountThatIsNoNumberIsToldAndAskedAgain) {
  // A row that has a message to expect first types its unreadable answer; a row without one goes
  // straight to the good count. Either way 2 contracts must be booked.
  for (const UnreadableAnswer& row : AnswerRows("2")) {
    SCOPED_TRACE(row.typed);
    PurchaseWorld w;
    w.hp.ui.AcceptAllBoxes();  // a note on the contracts offered, if the quote brings one
    // Answers to the same prompt are used in the order they were queued, so the unreadable one
    // must go in before ScriptPurchase adds the good one.
    if (*row.told) w.hp.ui.AnswerInput(kCountPrompt, row.typed);
    w.ScriptPurchase("40", "2");
    FrontBuyOptions(w.g, 1);
    EXPECT_EQ(w.Record(1).contracts, 2);
    ExpectCallCountTold(w, row);
  }
}

// A strike that is no number, or none a strike can be, is told with the
// strikes the box takes and asked again; the strike typed next is bought.
TEST(OptionPurchaseInputTest, AStrikeThatIsNoNumberIsToldAndAskedAgain) {
  // The strike of 45 differs from the 40 the box offers as its default, so finding 45 in the
  // record proves that the typed answer was used.
  for (const UnreadableAnswer& row : AnswerRows("$ 45")) {
    SCOPED_TRACE(row.typed);
    PurchaseWorld w;
    w.hp.ui.AcceptAllBoxes();  // a note on the contracts offered, if the quote brings one
    // Queued ahead of the good strike, so that the desk meets the unreadable one first.
    if (*row.told) w.hp.ui.AnswerInput(kStrikePrompt, row.typed);
    w.ScriptPurchase("$ 45", "2");
    FrontBuyOptions(w.g, 1);
    EXPECT_EQ(w.Record(1).strike, 45);
    EXPECT_EQ(w.Record(1).contracts, 2);
    ExpectStrikeTold(w, row);
  }
}

// The order is complete up to the last question and is then declined. The cash is compared
// exactly, because no amount may have been taken and given back with a rounding error.
TEST_F(OptionPurchaseTest, AnUnansweredConfirmationBooksNothing) {
  hp.ui.AcceptAllBoxes();
  hp.ui.AnswerInput(kStrikePrompt, "40");
  PickLine(1);
  hp.ui.AnswerInput(kCountPrompt, "3");
  hp.ui.AnswerBox(kConfirm, Answer::kNo);
  FrontBuyOptions(g, 1);
  EXPECT_TRUE(g.OptionLedger(1).empty());
  EXPECT_EQ(static_cast<double>(g.Cash(P)), 100000);
  EXPECT_EQ(g.TurnTrades, 0);
}

// The rows sit on both sides of each limit: 5 and 1000 are still allowed, 4.99 and 1000.01 are
// not. A rating of 0 refuses by itself, a rating of 1 refuses with projected earnings of 0 but not
// of 5, and the ledger is full at 998 records. A row with a text but no caption expects a notice
// instead of a box.
TEST(OptionPurchaseRefusalTest, ExchangeRulesRefuseNewOptions) {
  const struct {
    const char* name;
    double price;
    int rating;
    double projected;
    int records;
    const char* caption;  // the refusal's box; "" for none
    const char* text;     // in the box or the notice
  } cases[] = {
      {"price 4.99", 4.99, 6, 100, 0, "No New Options Available", "a low-priced stock, under $5 per share."},
      {"price 5", 5, 6, 100, 0, "", ""},
      {"price 1000", 1000, 6, 100, 0, "", ""},
      {"price 1000.01", 1000.01, 6, 100, 0, "No New Options Available", "a high-priced stock, over $1000 per share."},
      {"bankrupt", 40, 0, 100, 0, "No New Options Available", "filed for bankruptcy protection, such as Acme Widgets"},
      {"rated 1 with losses ahead", 40, 1, 0, 0, "No New Options Available", "bankruptcy protection"},
      {"rated 1 with profits ahead", 40, 1, 5, 0, "", ""},
      {"998 records", 40, 6, 100, 998, "", "limit has been reached. (Congratulations!)"},
      {"997 records", 40, 6, 100, 997, "", ""},
  };
  for (const auto& c : cases) {
    PurchaseWorld w;
    w.Price(C, c.price);
    w.g.CredRating(C) = c.rating;
    w.g.ProjEarn(C) = c.projected;
    w.g.OptionLedger(0) = std::to_string(c.records);
    // The arguments of Rec are company, type, holder, contracts, strike, month, year and money.
    // These records belong to another holder and another company, so they fill the ledger without
    // adding to the player's own position.
    for (int i = 1; i <= c.records; ++i)
      w.g.OptionLedger(i) = OptionDeskWorld::Rec(402, 1, 2, 1, 40, 6, 2031, 100);
    w.hp.ui.AcceptAllBoxes();
    // An empty strike ends an order that gets past the rules. Whether the strike box was shown at
    // all is therefore the sign of a refusal.
    w.hp.ui.AnswerInput(kStrikePrompt, "");
    FrontBuyOptions(w.g, 1);
    const bool refused = *c.caption != 0 || *c.text != 0;
    EXPECT_EQ(w.hp.ui.Inputs().empty(), refused) << c.name;
    if (*c.caption != 0) {
      EXPECT_TRUE(w.Has(w.Box(c.caption).text, c.text)) << c.name << ": " << w.Box(c.caption).text;
    } else if (*c.text != 0) {
      ASSERT_EQ(w.Notices().size(), 1u) << c.name;
      EXPECT_TRUE(w.Has(w.Notices()[0], c.text)) << c.name;
    }
    EXPECT_EQ(w.g.TurnTrades, 0) << c.name;
    w.ExpectNoErrors();
  }
}

// With neither cash nor credit the order stops before the strike question, so no input box may
// have appeared.
TEST(OptionPurchaseRefusalTest, NoCashAndNoCreditBuysNothing) {
  PurchaseWorld w;
  w.g.Cash(P) = 0;
  w.g.TradingLevel(P) = 0;  // no margin credit
  w.hp.ui.AcceptAllBoxes();
  FrontBuyOptions(w.g, 2);
  EXPECT_TRUE(w.Has(w.Box("Insufficient Liquidity").text, "You have no cash and no buying power"));
  EXPECT_EQ(w.Box("Insufficient Liquidity").icon, platform::Icon::kStop);
  EXPECT_TRUE(w.hp.ui.Inputs().empty());
}

TEST(OptionPurchaseRefusalTest, ACompanyWithoutSharesIsReportedAndNothingBooked) {
  PurchaseWorld w;
  w.g.Shares(C) = 0;
  // The error has to be announced before the call that raises it. It is reported for the buyer P,
  // not for the company whose share count is 0.
  w.errors.Expect("FrontBuyOptions", 151);
  FrontBuyOptions(w.g, 1);
  EXPECT_EQ(w.errors.front().entity, P);
  EXPECT_TRUE(w.g.OptionLedger(1).empty());
  EXPECT_EQ(w.g.TurnTrades, 0);
}

// The range is a quarter of the whole-dollar price either way, widened to whole dollars: 101 gives
// 75.75 and 126.25, shown as 75 and 127. At 6 the figures are 4.50 and 7.50, and the lower end
// becomes 5. The cents do not count, so 40.99 has the range of 40.
TEST(OptionPurchaseLimitTest, TheStrikeRangeFollowsTheWholeSharePrice) {
  const struct {
    double price;
    const char* range;
    const char* default_strike;
  } cases[] = {
      {40, "(minimum of 30.00 or maximum of 50.00 per share)", "40"},
      {40.99, "(minimum of 30.00 or maximum of 50.00 per share)", "40"},
      {6, "(minimum of 5.00 or maximum of 8.00 per share)", "6"},
      {101, "(minimum of 75.00 or maximum of 127.00 per share)", "101"},
  };
  for (const auto& c : cases) {
    PurchaseWorld w;
    w.Price(C, c.price);
    // The empty answer ends the order as soon as the prompt, which is what the test reads, has
    // been shown.
    w.hp.ui.AnswerInput(kStrikePrompt, "");
    FrontBuyOptions(w.g, 1);
    ASSERT_EQ(w.hp.ui.Inputs().size(), 1u) << c.price;
    EXPECT_TRUE(w.Has(w.hp.ui.Inputs()[0].prompt, c.range)) << w.hp.ui.Inputs()[0].prompt;
    EXPECT_EQ(w.hp.ui.Inputs()[0].default_text, c.default_strike) << c.price;
  }
}

// 10,000 tradable shares: a limit of 10 contracts a type, 4 of them held.
struct SmallFloat : PurchaseWorld {
  SmallFloat() {
    g.Shares(C) = 0.0001;
    Price(C, 50);
    g.Cash(P) = 5000000;  // rich enough for the exchange to offer its usual depth
  }
};

// 10 allowed less 4 held leaves 6, so 7 is refused and the count is asked again. The position held
// expires in September and the month picked is July: the limit counts all calls on the company,
// not one series.
TEST(OptionPurchaseLimitTest, TheFloatLimitsThePosition) {
  SmallFloat w;
  w.Records({OptionDeskWorld::Rec(C, 1, P, 4, 50, 9, 2030, 100)});
  w.hp.ui.AcceptAllBoxes();
  w.hp.ui.AnswerInput(kStrikePrompt, "50");
  w.PickLine(1);
  w.hp.ui.AnswerInput(kCountPrompt, "7");
  w.hp.ui.AnswerInput(kCountPrompt, "");
  FrontBuyOptions(w.g, 1);
  const std::string& note = w.Box("Exchange Position Limit Notification").text;
  EXPECT_TRUE(w.Has(note, "(10 options, covering 1,000 shares)")) << note;
  EXPECT_TRUE(w.Has(note, "you may not acquire more than 6 calls on the stock of Acme Widgets at this time, to add "
                          "to your existing positions."))
      << note;
  // One strike box and two count boxes; the second count is left empty and ends the order.
  ASSERT_EQ(w.hp.ui.Inputs().size(), 3u);
  EXPECT_EQ(w.hp.ui.Inputs()[1].default_text, "6");
  EXPECT_TRUE(w.Has(w.hp.ui.Inputs()[1].prompt, "You may buy up to 6 calls on the stock of ACME."));
  EXPECT_EQ(w.Record(1).contracts, 4);  // nothing booked
}

// Two strikes of 6 and 4 contracts together fill the limit of 10, and the refusal comes before the
// strike question.
TEST(OptionPurchaseLimitTest, AFullPositionIsRefused) {
  SmallFloat w;
  w.Records({OptionDeskWorld::Rec(C, 1, P, 6, 50, 9, 2030, 100), OptionDeskWorld::Rec(C, 1, P, 4, 55, 9, 2030, 100)});
  w.hp.ui.AcceptAllBoxes();
  FrontBuyOptions(w.g, 1);
  EXPECT_TRUE(w.Has(w.Box("Exchange Position Limit Enforced").text, "you may not open any additional call option"));
  EXPECT_TRUE(w.hp.ui.Inputs().empty());
  // Puts have a limit of their own.
  w.hp.ui.AnswerInput(kStrikePrompt, "");
  FrontBuyOptions(w.g, 2);
  // The refused call order added no input box, so the one counted here is the strike box of the
  // put order.
  EXPECT_EQ(w.hp.ui.Inputs().size(), 1u);
}

// Low and high are bounds that the result may not leave over 30 seeds, not values it must reach.
// Where the two are equal, the seed must make no difference.
TEST(OptionLiquidityLimitTest, ContractsOfferedAtOneStrike) {
  const struct {
    const char* name;
    int difficulty;
    double value;      // MktValue of the company
    double net_worth;  // of the entity valued last
    int low, high;
  } cases[] = {
      {"easy game", 1, 50, 1e9, 1000, 1000},
      {"small holder", 2, 400, 100000, 1000, 1000},
      {"small holder, small company", 2, 10, 100000, 80, 180},
      {"large company", 2, 1000, 1e9, 500, 500},
      {"large company, hard game", 3, 1000, 1e9, 300, 300},
      {"tiny company", 2, 0, 1e9, 20, 50},
      {"tiny company, small holder", 2, 0, 100000, 20, 100},
  };
  for (const auto& c : cases) {
    PurchaseWorld w;
    w.g.Quarter = 1;
    w.g.Difficulty = c.difficulty;
    w.g.MktValue(C) = c.value;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      w.g.rng.Seed(seed);
      // Set again before each call, because this is a shared value of the game and the row's
      // figure must be the one in force.
      w.g.NetWorth = c.net_worth;
      const int32_t n = OptionLiquidityLimit(w.g, C);
      EXPECT_GE(n, c.low) << c.name << " seed " << seed;
      EXPECT_LE(n, c.high) << c.name << " seed " << seed;
    }
  }
}

// 10 calls written for 1,000; 4 of them bought back.
struct BuyBackWorld : PurchaseWorld {
  // A negative number of contracts marks a written position, and the money is what was received
  // for it.
  BuyBackWorld() { Records({Rec(C, 1, P, -10, 40, 9, 2030, 1000)}); }
  // With a single written record there is nothing to choose, so neither a strike nor a month is
  // asked for: the Yes leads straight to the count.
  void ScriptBuyBack(const std::string& count) {
    hp.ui.AnswerBox("Existing Option Short Positions", Answer::kYes);
    hp.ui.AnswerInput(kCountPrompt, count);
    hp.ui.AnswerBox(kConfirm, Answer::kYes);
    hp.ui.AnswerBox(kConfirmation, Answer::kOk);
  }
};

// Buying back 4 of 10 contracts takes 4/10 of the 1,000 received, or 400, out of the record and
// leaves 600. The capital gain is that 400 less the full cost of the buy-back.
TEST(OptionBuyBackTest, PartOfAWrittenRecordIsBoughtBack) {
  BuyBackWorld w;
  w.ScriptBuyBack("4");
  FrontBuyOptions(w.g, 1);
  const double total = 100000 - static_cast<double>(w.g.Cash(P));
  // The commission on 4 contracts is 5 + 4 = 9, so a larger total shows that the options
  // themselves were paid for.
  ASSERT_GT(total, 9);
  const OptionRecord r = w.Record(1);
  EXPECT_EQ(r.contracts, -6);
  EXPECT_NEAR(r.money, 600, 1e-9);
  EXPECT_EQ(r.strike, 40);
  EXPECT_EQ(r.month, 9);
  EXPECT_NEAR(static_cast<double>(w.g.CapGains(P)), 400 - total, 1e-6);
  EXPECT_TRUE(w.Has(w.Box(kConfirmation).text, "You still have short call positions on Acme Widgets."));
  EXPECT_TRUE(w.Has(w.Box(kConfirm).text, "on the buy-back."));
  EXPECT_EQ(w.Box("Existing Option Short Positions").default_button, 2);
  EXPECT_TRUE(w.Posted("Ann buys back 9/2030 call options on stock of ACME"));
  EXPECT_EQ(w.g.TurnTrades, 1);
  w.ExpectNoErrors();
}

TEST(OptionBuyBackTest, AllOfAWrittenRecordClosesIt) {
  BuyBackWorld w;
  // A starting gain of 50 tells adding to the year's figure from overwriting it.
  w.g.CapGains(P) = 50;
  w.ScriptBuyBack("10");
  FrontBuyOptions(w.g, 1);
  const double total = 100000 - static_cast<double>(w.g.Cash(P));
  // Closing the whole position empties its slot and takes the record count down to 0.
  EXPECT_TRUE(w.g.OptionLedger(1).empty());
  EXPECT_EQ(text::Val(w.g.OptionLedger(0)), 0);
  EXPECT_NEAR(static_cast<double>(w.g.CapGains(P)), 50 + 1000 - total, 1e-6);
  EXPECT_TRUE(w.Has(w.Box(kConfirmation).text, "This closes out all of your short call positions on ACME."));
}

// 11 is one more than was written, so the count is asked again, and the empty answer then leaves
// the record as it was. The two inputs are both count boxes.
TEST(OptionBuyBackTest, TheBuyBackIsCappedAtTheWrittenContracts) {
  BuyBackWorld w;
  w.hp.ui.AnswerBox("Existing Option Short Positions", Answer::kYes);
  w.hp.ui.AnswerInput(kCountPrompt, "11");
  w.hp.ui.AnswerInput(kCountPrompt, "");
  FrontBuyOptions(w.g, 1);
  ASSERT_EQ(w.hp.ui.Inputs().size(), 2u);
  EXPECT_EQ(w.hp.ui.Inputs()[0].default_text, "10");
  EXPECT_TRUE(w.Has(w.hp.ui.Inputs()[0].prompt, "You may buy back up to 10 calls"));
  EXPECT_EQ(w.Record(1).contracts, -10);
}

// A full ledger refuses new positions, not the closing of one.
TEST(OptionBuyBackTest, AFullLedgerStillAllowsABuyBack) {
  BuyBackWorld w;
  w.g.OptionLedger(0) = "998";
  // Filling starts at slot 2, because slot 1 holds the player's written calls. Together they make
  // the 998 records at which a new position is refused.
  for (int i = 2; i <= 998; ++i) w.g.OptionLedger(i) = OptionDeskWorld::Rec(402, 1, 2, 1, 40, 6, 2031, 100);
  w.ScriptBuyBack("4");
  FrontBuyOptions(w.g, 1);
  EXPECT_EQ(w.Record(1).contracts, -6);
  EXPECT_EQ(w.g.TurnTrades, 1);
  for (const auto& n : w.Notices()) EXPECT_FALSE(w.Has(n, "Congratulations")) << n;
}

TEST(OptionBuyBackTest, SeveralWrittenRecordsArePickedFromTheList) {
  BuyBackWorld w;
  // Replaces the single record of the world with two, so the player has to choose.
  w.Records({OptionDeskWorld::Rec(C, 1, P, -10, 40, 9, 2030, 1000), OptionDeskWorld::Rec(C, 1, P, -5, 45, 12, 2030, 400)});
  w.hp.ui.AnswerBox("Existing Option Short Positions", Answer::kYes);
  auto& list = w.PickLine(14);  // the second row: December, strike 45
  w.hp.ui.AnswerInput(kCountPrompt, "5");
  w.hp.ui.AnswerBox(kConfirm, Answer::kYes);
  w.hp.ui.AnswerBox(kConfirmation, Answer::kOk);
  FrontBuyOptions(w.g, 1);
  ASSERT_GT(list.size(), 14u);
  EXPECT_TRUE(w.Has(list.at(13), "  45.00 12/2030")) << list.at(13);
  // All 5 contracts of the picked record are bought back, so it disappears. The strike 40 record
  // must remain with its 10 contracts, which shows that the pick and not the first match was
  // closed.
  EXPECT_EQ(text::Val(w.g.OptionLedger(0)), 1);
  EXPECT_EQ(w.Record(1).strike, 40);
  EXPECT_EQ(w.Record(1).contracts, -10);
}

}  // namespace
}  // namespace tess::testing::option_purchase_test
