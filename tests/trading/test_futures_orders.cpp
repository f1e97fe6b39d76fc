// The player's futures orders: new long and short positions on margin, the
// buy-back and the sale of positions held, whole or in part, and the
// refusals on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "futures_order_world.h"
#include "support/typed_answers.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"
#include "trading/futures_desk.h"

namespace tess::testing::futures_orders_test {
namespace {

// Runs the buy and sell orders of the futures desk against a simulated game, with the player's
// line picks and box answers queued beforehand, then checks the ledger, cash, margin account,
// loan, capital gains, notices and news. The second argument of FrontBuyCommod and FrontSellCommod
// chooses between opening a position (1) and closing one (2); the fourth is the ledger slot of the
// position to close, or 0 where the test names none. Gold stands at 1,500.00: new purchases are
// booked at 1,515.00 and new short sales at 1,485.00, one percent to either side, while closings
// go at 1,500.00 itself. A contract is 100 ounces, the deposit is 5 % of the notional and the
// commission is 35.00 an order. Answers have to be queued before the order is called, because the
// order runs through all its boxes before it returns.
constexpr const char* kBuyNotice = "Notice Re Purchase of Gold Futures";
constexpr const char* kShortNotice = "Notice Re Short Sale of Gold Futures";
constexpr const char* kConfirmation = "GOLD FUTURES TRADE CONFIRMATION";

// GoogleTest builds a new fixture for every test, so each starts with an untouched game, ledger
// and script. Tests that loop over cases and need the same fresh start build a FuturesOrderWorld
// of their own inside the loop.
class FuturesOrderTest : public ::testing::Test, public FuturesOrderWorld {
 protected:
  // A debt above the net worth rates the player BB.
  void RateBB() { g.Loan(P) = 60000; }
  // Gives the first prompt that contains the part, so when a question is asked twice this is the
  // first asking. Without a match it gives an empty string, and a check for some expected words in
  // it then fails instead of crashing.
  const std::string& Prompt(const std::string& part) {
    for (const auto& in : hp.ui.Inputs())
      if (Has(in.prompt, part)) return in.prompt;
    // Static because the function returns a reference: a plain local would be gone by the time the
    // caller reads it.
    static const std::string none;
    return none;
  }
  // Counts every asking, repeats included, so a count that was refused and asked for again shows
  // as 2.
  int Asked(const std::string& part) {
    int n = 0;
    for (const auto& in : hp.ui.Inputs()) n += Has(in.prompt, part) ? 1 : 0;
    return n;
  }
  // Slot 0 of the ledger holds the number of records as text, so positions start at i = 1.
  futures::Record Record(long i) { return futures::Parse(g.FuturesLedger(i)); }
};

// ---- New positions ----

TEST_F(FuturesOrderTest, APurchaseDepositsFivePercentAndBooksTheContracts) {
  // Taken before the order, since the purchase itself pushes the target up and the check below
  // needs the old value.
  const float target = g.GoldTarget;
  ScriptNewPosition(kBuyNotice, "2");
  FrontBuyCommod(g, 1, P, 0);
  EXPECT_EQ(g.FuturesLedger(0), "1");
  // The fields are commodity, player, contracts, month, year, notional and price. The notional is
  // 2 contracts x 100 ounces x 1,515.00 = 303,000.00.
  EXPECT_EQ(g.FuturesLedger(1), "GOLD|1|2|5|2030|303000.00|1515.00");
  // The deposit is 15,150 and the commission 35, so 84,815 is left. The commission leaves the cash
  // but does not enter the margin account, which holds the bare 15,150.
  EXPECT_DOUBLE_EQ(g.Cash(P), 100000 - 0.05 * 303000 - 35);
  EXPECT_DOUBLE_EQ(static_cast<double>(g.CommodMargin(P)), 0.05 * 303000);
  EXPECT_EQ(g.TurnTrades, 1);
  EXPECT_GT(g.GoldTarget, target);
  EXPECT_TRUE(Posted("Ann buys May, 2030 gold futures @ $1,515.00."));
  const auto& notice = Box(kBuyNotice);
  EXPECT_TRUE(Has(notice.text, "One gold futures contract for May, 2030 delivery, for 100 ounces at US$ 1,515.00 per "
                               "ounce is valued at $ 151,500.00."));
  EXPECT_TRUE(Has(notice.text, "commission.\r\r"));
  EXPECT_EQ(notice.icon, platform::Icon::kInformation);
  EXPECT_TRUE(Has(Prompt("do you wish to purchase?"), "(Funds are sufficient to buy "));
  const std::string text = Box(kConfirmation).text;
  EXPECT_TRUE(Has(text, "COMMODITY FUTURES PURCHASE CONFIRMATION:\r\rBUYER:  ANN\r\r"));
  EXPECT_TRUE(Has(text, "You have bought 2 futures contracts (100 ounces per contract)."));
  EXPECT_TRUE(Has(text, "for 200 ounces. "));
  // The outlay told to the player includes the commission: 15,150 + 35 = 15,185.
  EXPECT_TRUE(Has(text, "for a total cash outlay of $ 15,185.00."));
  // No queued answer may be left over; a leftover would mean that a box or prompt the test counts
  // on never came up.
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
  ExpectNoErrors();
}

TEST_F(FuturesOrderTest, AShortSaleBooksNegativeContractsAtTheBid) {
  ScriptNewPosition(kShortNotice, "3");
  FrontSellCommod(g, 1, P, 0);
  // The minus sign on the contracts alone marks a short position; the notional stays positive: 3 x
  // 100 x 1,485.00 = 445,500.00.
  EXPECT_EQ(g.FuturesLedger(1), "GOLD|1|-3|5|2030|445500.00|1485.00");
  // A short sale brings in no proceeds. It costs a deposit just as a purchase does: 22,275 plus
  // the commission of 35, leaving 77,690.
  EXPECT_DOUBLE_EQ(g.Cash(P), 100000 - 0.05 * 445500 - 35);
  EXPECT_EQ(g.TurnTrades, 1);
  EXPECT_TRUE(Posted("Ann shorts May, 2030 gold futures @ $1,485.00."));
  EXPECT_TRUE(Has(Box(kConfirmation).text, "You have sold short 3 futures contracts (100 ounces of gold per "
                                           "contract.)"));
  EXPECT_TRUE(Has(Box(kShortNotice).text, "WARNING: Any increase in the value of the underlying commodity"));
  ExpectNoErrors();
}

// Outside the United States the commission's words name the dollars, each
// text with its own punctuation.
TEST_F(FuturesOrderTest, AbroadTheCommissionIsNamedInDollars) {
  g.CurrencyCode = "GBR";
  ScriptNewPosition(kBuyNotice, "1");
  FrontBuyCommod(g, 1, P, 0);
  ScriptNewPosition(kShortNotice, "1");
  FrontSellCommod(g, 1, P, 0);
  EXPECT_TRUE(Has(Box(kBuyNotice).text, "commission ($35.00 U.S.).\r\r"));
  const auto& boxes = hp.ui.Boxes();
  // Both orders end in a box with the same caption, so the texts are gathered in the order shown:
  // the purchase first, then the short sale.
  std::vector<std::string> confirmations;
  for (const auto& b : boxes)
    if (b.box.caption == kConfirmation) confirmations.push_back(b.box.text);
  ASSERT_EQ(confirmations.size(), 2u);
  EXPECT_TRUE(Has(confirmations[0], "commission ($35.00 U.S.), for a total cash outlay"));
  EXPECT_TRUE(Has(confirmations[1], "commission ($35.00 U.S.) with a commodity broker"));
  ExpectNoErrors();
}

TEST_F(FuturesOrderTest, TheIndexShortSaleSpeaksOfTheStockMarket) {
  // "STOCKS" is the name kept in the record, while captions and texts speak of the stock index.
  // The two must not be mixed up, as the record check further down shows.
  g.CommodSel = "STOCKS";
  ScriptNewPosition("Notice Re Short Sale of Stock Index Futures", "1");
  FrontSellCommod(g, 1, P, 0);
  const std::string notice = Box("Notice Re Short Sale of Stock Index Futures").text;
  EXPECT_TRUE(Has(notice, "contracts on the stock market index."));
  EXPECT_TRUE(Has(notice, "increase in the value of the underlying stock index will"));
  // The general warning speaks of the underlying commodity; for the index that wording has to be
  // replaced, not merely added to.
  EXPECT_FALSE(Has(notice, "commodity will"));
  EXPECT_TRUE(Has(Box("STOCK INDEX FUTURES TRADE CONFIRMATION").text, "STOCK INDEX FUTURES SHORT SALE"));
  EXPECT_EQ(Record(1).name, "STOCKS");
  EXPECT_EQ(Record(1).contracts, -1);
  ScriptNewPosition("Notice Re Purchase of Stock Index Futures", "1");
  FrontBuyCommod(g, 1, P, 0);
  // The purchase notice says "on stock index" where the short sale's says "on the stock market
  // index", so the two texts have to be matched separately.
  EXPECT_TRUE(Has(Box("Notice Re Purchase of Stock Index Futures").text, "contracts on stock index."));
  ExpectNoErrors();
}

// The purchase's headline must be shorter than 70 characters, the short
// sale's shorter than 78.
TEST_F(FuturesOrderTest, TheShortSaleHasTheLongerHeadline) {
  const std::string buys = " buys May, 2030 gold futures @ $1,515.00.";
  const std::string shorts = " shorts May, 2030 gold futures @ $1,485.00.";
  // The name is padded until the whole headline has 75 characters. That is over the purchase's
  // limit and under the short sale's, so one length tells the two limits apart.
  g.Sym(P) = std::string(75 - buys.size(), 'B');
  ScriptNewPosition(kBuyNotice, "1");
  FrontBuyCommod(g, 1, P, 0);
  g.Sym(P) = std::string(75 - shorts.size(), 'S');
  ScriptNewPosition(kShortNotice, "1");
  FrontSellCommod(g, 1, P, 0);
  // Both trades are booked. A headline that is too long is left out of the news but does not stop
  // the order.
  EXPECT_EQ(g.TurnTrades, 2);
  EXPECT_FALSE(Posted(std::string(75 - buys.size(), 'B') + buys));
  EXPECT_TRUE(Posted(g.Sym(P) + shorts));
  ExpectNoErrors();
}

TEST_F(FuturesOrderTest, AWeakCreditOpensNothingAndTheDeskCloses) {
  RateBB();
  const struct {
    bool buy;
    const char* says;
  } cases[] = {{true, "is required to buy futures."}, {false, "is required to sell futures short."}};
  for (const auto& c : cases) {
    // Opened anew for each case, because the refusal of the first order has already closed the
    // desk.
    const platform::FormHandle desk = OpenDesk();
    if (c.buy)
      FrontBuyCommod(g, 1, P, 0);
    else
      FrontSellCommod(g, 1, P, 0);
    EXPECT_FALSE(hp.ui.IsOpen(desk)) << c.says;
    ASSERT_FALSE(Notices().empty());
    EXPECT_TRUE(Has(Notices().back(), c.says));
    EXPECT_TRUE(Has(Notices().back(), "You have a \"BB\" credit rating."));
  }
  // The rating is stored as a number; 6 is the one the notices spell as "BB".
  EXPECT_EQ(g.CredRating(P), 6);
  EXPECT_EQ(CountFuturesPositions(g, P), 0);
  EXPECT_TRUE(Has(Notices()[0], "No purchase is permitted, except to close existing positions."));
  EXPECT_TRUE(Has(Notices()[1], "No short sale is permitted."));
  ExpectNoErrors();
}

TEST_F(FuturesOrderTest, AFullLedgerRefusesNewPositionsOnly) {
  // 998 records fill the ledger. All but the first two belong to player 2, so the limit is on the
  // records of all players together, not on one player's own.
  std::vector<std::string> records(998, Rec("CORN", 2, 1, 12, 2031, 25000, "5.00"));
  records[0] = Rec("GOLD", P, -2, 5, 2030, 300000, "1500.00");
  records[1] = Rec("GOLD", P, 2, 5, 2030, 300000, "1500.00");
  Records(records);
  FrontBuyCommod(g, 1, P, 0);
  FrontSellCommod(g, 1, P, 0);
  EXPECT_TRUE(Has(Notices()[0], "This program limits the number of commodity futures contracts"));
  EXPECT_TRUE(Has(Notices()[1], "Tessarine limits the number of commodity futures contracts"));
  EXPECT_EQ(g.FuturesLedger(0), "998");
  // The short position in slot 1 has 2 contracts, so buying back 2 closes it whole. Its record is
  // removed and the count drops from 998 to 997, which a full ledger must still allow.
  hp.ui.AnswerInput("wish to buy back?", "2");
  hp.ui.AnswerBox(kConfirmation, Answer::kOk);
  FrontBuyCommod(g, 2, P, 1);
  EXPECT_EQ(g.FuturesLedger(0), "997");
  EXPECT_EQ(g.TurnTrades, 1);
  ExpectNoErrors();
}

// ---- Money ----

TEST_F(FuturesOrderTest, APurchaseOffersToFinanceTheDepositBeyondTheCash) {
  // One contract's deposit is 5 % of 151,500 = 7,575, so three need 22,725. The cash is 21,725 and
  // the offer is for exactly the 1,000 missing: the purchase leaves the 35 commission out of this
  // sum.
  g.Cash(P) = 3 * 7575 - 1000;
  ScriptNewPosition(kBuyNotice, "3");
  hp.ui.AnswerBox("Transaction Financing", Answer::kNo);
  FrontBuyCommod(g, 1, P, 0);
  EXPECT_TRUE(Has(Box("Transaction Financing").text, "The amount of borrowing needed is $1,000.00."));
  EXPECT_EQ(CountFuturesPositions(g, P), 0);
  // Declining the loan has to leave everything as it was: no deposit, no commission, no debt and
  // no trade counted.
  EXPECT_DOUBLE_EQ(g.Cash(P), 3 * 7575 - 1000);
  EXPECT_EQ(g.Loan(P), 0);
  EXPECT_EQ(g.TurnTrades, 0);
  ExpectNoErrors();
}

// A short sale counts the commission against the cash: a deposit the cash
// covers, but not with the commission, is financed too.
TEST_F(FuturesOrderTest, AShortSaleFinancesTheDepositBeyondTheCashLessTheCommission) {
  // The deposit is 5 % of 148,500 = 7,425 and the cash is 7,445. Less the commission, 7,410 is
  // free, which is 15 short of the deposit.
  g.Cash(P) = 7425 + 20;
  ScriptNewPosition(kShortNotice, "1");
  hp.ui.AnswerBox("Transaction Financing", Answer::kYes);
  FrontSellCommod(g, 1, P, 0);
  EXPECT_TRUE(Has(Box("Transaction Financing").text, "The amount of borrowing needed is $15.00."));
  EXPECT_EQ(g.FuturesLedger(1), "GOLD|1|-1|5|2030|148500.00|1485.00");
  // The loan taken is a cent more than the amount named in the box. That cent is what remains in
  // cash: 7,445 + 15.01 - 7,425 - 35 = 0.01.
  EXPECT_NEAR(g.Loan(P), 15.01, 1e-6);
  EXPECT_NEAR(g.Cash(P), 0.01, 1e-6);
  ExpectNoErrors();
}

TEST_F(FuturesOrderTest, TheFundsSentenceGivesWayToTheExchangeLimit) {
  // With 45,000 long contracts held, the limit of 50,000 leaves room for 5,000 more.
  Records({Rec("GOLD", P, 45000, 12, 2031, 1000, "1500.00")});
  g.CommodMargin(P) = 0;
  g.Cash(P) = 1e9;
  // The margin account is set to what the position calls for at 1,500.00: 5 % of its notional plus
  // the gain so far, which is market value less notional. With no price move left to settle, the
  // cash stays at a billion, and the exchange limit rather than the funds decides the most that
  // can be bought.
  g.CommodMargin(P) = static_cast<long double>(0.05 * 1000 + 45000.0 * 100 * 1500 - 1000);
  // 45,000 + 5,001 is one contract over the limit, so this answer is refused and the question
  // repeated; 5,000 just fits.
  ScriptNewPosition(kBuyNotice, "5001");
  hp.ui.AnswerInput("contracts for", "5000");
  FrontBuyCommod(g, 1, P, 0);
  EXPECT_EQ(Asked("do you wish to purchase?"), 2);
  EXPECT_TRUE(Has(Prompt("do you wish to purchase?"),
                  "(The size of this trade is limited by the Commodity Exchange total long position size limit "
                  "of 50,000 contracts.)"));
  EXPECT_EQ(Record(2).contracts, 5000);
}

// ---- Ending early ----

TEST_F(FuturesOrderTest, NoCountBooksNothingAndClosesTheDesk) {
  // A zero and an empty answer both count as calling the order off; neither is asked again.
  for (const char* answer : {"0", ""}) {
    const platform::FormHandle desk = OpenDesk();
    ScriptNewPosition(kBuyNotice, answer);
    FrontBuyCommod(g, 1, P, 0);
    EXPECT_FALSE(hp.ui.IsOpen(desk)) << answer;
  }
  EXPECT_EQ(CountFuturesPositions(g, P), 0);
  EXPECT_DOUBLE_EQ(g.Cash(P), 100000);
  EXPECT_EQ(g.TurnTrades, 0);
  ExpectNoErrors();
}

TEST_F(FuturesOrderTest, NoMonthPickedOrTheSpotLineEndsTheOrder) {
  const platform::FormHandle desk = OpenDesk();
  PickLine(1);
  FrontBuyCommod(g, 1, P, 0);
  EXPECT_EQ(Notices().back(), "No futures contracts are available for the near (spot) month... Canceling transaction.");
  // Picking the spot line leaves the desk open, whereas having no line picked at all, as in the
  // next order, closes it.
  EXPECT_TRUE(hp.ui.IsOpen(desk));
  PickLine(0);
  FrontSellCommod(g, 1, P, 0);
  EXPECT_EQ(Notices().back(), "No contract selected .... Transaction canceled.");
  EXPECT_FALSE(hp.ui.IsOpen(desk));
  EXPECT_EQ(CountFuturesPositions(g, P), 0);
  ExpectNoErrors();
}

TEST_F(FuturesOrderTest, OneContractBeyondTheFundsIsRefused) {
  g.TradingLevel(P) = 0;  // no margin credit
  // One contract needs a deposit of 7,575, so 7,000 is too little even for the smallest order. The
  // refusal comes in place of the purchase notice.
  g.Cash(P) = 7000;
  PickLine(kFirstMonthRow);
  hp.ui.AnswerBox("Insufficient Funds for Purchase", Answer::kOk);
  FrontBuyCommod(g, 1, P, 0);
  const auto& box = Box("Insufficient Funds for Purchase");
  EXPECT_EQ(box.icon, platform::Icon::kStop);
  EXPECT_TRUE(Has(box.text, "However, to buy one contract will require you to sell off assets."));
  EXPECT_FALSE(Shown(kBuyNotice));
  EXPECT_EQ(CountFuturesPositions(g, P), 0);
  ExpectNoErrors();
}

TEST_F(FuturesOrderTest, ACountAboveTheMostAsksAgain) {
  // 999 contracts would need a deposit of 7,567,425 against a cash of 100,000. The count is not
  // cut down to what is affordable: the player is asked again, and the second queued answer is the
  // one booked.
  ScriptNewPosition(kBuyNotice, "999");
  hp.ui.AnswerInput("contracts for", "1");
  FrontBuyCommod(g, 1, P, 0);
  EXPECT_EQ(Asked("do you wish to purchase?"), 2);
  EXPECT_EQ(Record(1).contracts, 1);
  ExpectNoErrors();
}

TEST_F(FuturesOrderTest, AContractWorthNothingIsAnError) {
  // With gold at zero a contract is worth nothing, which ends the order in a division by zero. The
  // error is reported under the order's own name and nothing is booked.
  g.GoldPrice = 0;
  PickLine(kFirstMonthRow);
  hp.ui.AnswerBox(kBuyNotice, Answer::kOk);
  errors.Expect("FrontBuyCommod", kErrDivideByZero);
  FrontBuyCommod(g, 1, P, 0);
  EXPECT_EQ(CountFuturesPositions(g, P), 0);
  EXPECT_EQ(g.TurnTrades, 0);
}

TEST_F(FuturesOrderTest, AnUnknownTransactionTypeIsNamed) {
  // Only 1 and 2 are transaction types; 3 and 0 try a value on either side of them.
  FrontBuyCommod(g, 3, P, 0);
  FrontSellCommod(g, 0, P, 0);
  ASSERT_EQ(Notices().size(), 2u);
  EXPECT_EQ(Notices()[0], "No TranType specified in FrontBuyCommod");
  EXPECT_EQ(Notices()[1], "No TranType specified in FrontSellCommod");
}

// ---- Oil crisis ----

TEST_F(FuturesOrderTest, DuringTheOilCrisisPlayersMayNotBuyOil) {
  g.CommodSel = "OIL";
  // OilCrisis is 1 while the crisis lasts and -1 in its aftermath, which the next test uses.
  // During it purchases of oil are barred, afterwards short sales are.
  g.OilCrisis = 1;
  g.OilPrice = 1.20f;
  PickLine(kFirstMonthRow);
  hp.ui.AnswerBox("Notice Re Purchase of Oil Futures", Answer::kOk);
  FrontBuyCommod(g, 1, P, 0);
  EXPECT_TRUE(Noticed("individual tessarines are forbidden from purchasing oil futures contracts"));
  EXPECT_TRUE(Noticed("As ordered by the Energy Department."));
  EXPECT_EQ(g.CommodCarry(1), 190);
  EXPECT_EQ(CountFuturesPositions(g, P), 0);
  EXPECT_EQ(g.TurnTrades, 0);
  ExpectNoErrors();
}

TEST_F(FuturesOrderTest, AfterTheOilCrisisPlayersMayNotSellOilShort) {
  const struct {
    // The price history changes only the reason given. The flat series is told of a falling price,
    // the rising one just of the price, and since neither phrase contains the other, each case can
    // match only its own wording.
    std::vector<double> months;  // of the oil series, oldest first
    const char* ends;
  } cases[] = {{{150, 150, 150, 150}, "to help stabilize the falling price of the commodity"},
               {{120, 130, 140, 150}, "to help stabilize the price of the commodity"}};
  for (const auto& c : cases) {
    // A world for each case keeps the notices and price history of one from reaching the next.
    FuturesOrderWorld w;
    w.g.CommodSel = "OIL";
    w.g.OilCrisis = -1;
    w.g.OilCrisisLevel = 1.5f;
    w.g.OilPrice = 1.80f;
    w.History(1606, c.months);
    w.PickLine(kFirstMonthRow);
    w.hp.ui.AnswerBox("Notice Re Short Sale of Oil Futures", Answer::kOk);
    FrontSellCommod(w.g, 1, P, 0);
    ASSERT_FALSE(w.Notices().empty());
    EXPECT_TRUE(Has(w.Notices().back(), "short sales of oil futures by individual tessarines are currently not"));
    EXPECT_TRUE(Has(w.Notices().back(), c.ends)) << c.ends;
    EXPECT_EQ(w.g.CommodCarry(1), -20);
    EXPECT_EQ(CountFuturesPositions(w.g, P), 0);
    w.ExpectNoErrors();
  }
}

// ---- Closing positions ----

// Five gold contracts sold short at 1,400.00 now stand at 1,500.00: a loss
// of 50,000, of which buying back two realises two fifths.
TEST_F(FuturesOrderTest, BuyingBackPartOfAShortBooksItsShareOfTheResult) {
  Records({Rec("GOLD", P, -5, 5, 2030, 700000, "1400.00")});
  g.CommodMargin(P) = 85000;  // as marked: the loss so far and 5 % of the notional
  // Settling a price move shifts money between cash and margin without changing their sum.
  // Comparing the sum therefore leaves just the realised loss and the commission.
  const double before = g.Cash(P) + static_cast<double>(g.CommodMargin(P));
  hp.ui.AnswerInput("wish to buy back?", "2");
  hp.ui.AnswerBox(kConfirmation, Answer::kOk);
  FrontBuyCommod(g, 2, P, 0);
  // Three of five contracts remain, so the notional is 700,000 x 3/5 = 420,000; the price stays
  // the one first booked.
  EXPECT_EQ(g.FuturesLedger(1), "GOLD|1|-3|5|2030|420000|1400.00");
  // Two contracts x 100 ounces x 100.00 of loss is 20,000, and the commission of this purchase is
  // added to the loss.
  EXPECT_DOUBLE_EQ(g.CapGains(P), -20000 - 35);
  EXPECT_DOUBLE_EQ(g.Cash(P) + static_cast<double>(g.CommodMargin(P)), before - 20000 - 35);
  // What stays in the margin account belongs to the three contracts left: their loss so far,
  // 30,000, and 5 % of their notional, 21,000, together 51,000.
  EXPECT_DOUBLE_EQ(static_cast<double>(g.CommodMargin(P)), 450000 - 420000 + 0.05 * 420000);
  EXPECT_EQ(g.TurnTrades, 1);
  EXPECT_TRUE(Has(Prompt("wish to buy back?"), "(Short 5 contracts @ US$ 1400.00.) The current futures price is: "
                                               "$1500.00."));
  EXPECT_TRUE(Posted("Ann covers short 5/2030 gold futures at $1500.00"));
  EXPECT_TRUE(Has(Box(kConfirmation).text, "You have bought back 2 gold futures contracts (for the month of May, "
                                           "2030) at the market price of $1500.00 (US$) per ounce."));
  ExpectNoErrors();
}

// The confirmation gives the result booked and the cash the sale brought
// back: the deposit's share, less the commission. A whole position's result
// is also net of the commission paid when it was bought.
TEST_F(FuturesOrderTest, SellingPartOfALongSaysWhatItRealised) {
  // Each contract gained 100 ounces x 100.00 = 10,000 and has a deposit of 7,000. Selling one
  // gives 10,000 - 35 = 9,965 gained and 7,000 - 35 = 6,965 returned. Selling all four gives
  // 40,000 - 70 = 39,930 and 28,000 - 35 = 27,965, and the record is then empty.
  const struct {
    const char* count;
    const char* says;
    const char* record;
  } cases[] = {
      {"1",
       "You have sold 1 gold futures contract (for the month of May, 2030) at the market price of $1500.00 (US$) "
       "per ounce. You realized a net gain of $ 9,965.00 on the transaction, after the commission.\r\r"
       "Cash returned to your account: $ 6,965.00 (the margin deposit released, less the $ 35.00 commission).",
       "GOLD|1|3|5|2030|420000|1400.00"},
      {"4",
       "You have sold 4 gold futures contracts (for the month of May, 2030) at the market price of $1500.00 "
       "(US$) per ounce. You realized a net gain of $ 39,930.00 on the transaction, after the commissions of the "
       "purchase and of this sale.\r\rCash returned to your account: $ 27,965.00 (the margin deposit released, "
       "less the $ 35.00 commission).",
       ""},
  };
  for (const auto& c : cases) {
    FuturesOrderWorld w;
    w.Records({Rec("GOLD", P, 4, 5, 2030, 560000, "1400.00")});
    w.hp.ui.AnswerInput("do you wish to sell?", c.count);
    w.hp.ui.AnswerBox(kConfirmation, Answer::kOk);
    FrontSellCommod(w.g, 2, P, 0);
    const std::string text = w.Box(kConfirmation).text;
    EXPECT_TRUE(Has(text, c.says)) << text;
    EXPECT_EQ(w.g.FuturesLedger(1), c.record);
    EXPECT_EQ(w.g.TurnTrades, 1);
    w.ExpectNoErrors();
  }
}

// A count that is no number, or none a count can be, is told with what the
// box takes and asked again; the count typed next is sold.
TEST(FuturesSaleCount, ACountThatIsNoNumberIsToldAndAskedAgain) {
  // Every row gives something typed and what the player is told about it. The world is built per
  // row and not inherited, hence the qualified names.
  for (const UnreadableAnswer& row : AnswerRows("1")) {
    SCOPED_TRACE(row.typed);
    FuturesOrderWorld w;
    w.Records({FuturesOrderWorld::Rec("GOLD", FuturesOrderWorld::P, 4, 5, 2030, 560000, "1400.00")});
    // A row with nothing to be told has no bad answer to try. Only the good count is queued then,
    // and a single prompt is expected below.
    if (*row.told) w.hp.ui.AnswerInput("do you wish to sell?", row.typed);
    w.hp.ui.AnswerInput("do you wish to sell?", "1");
    w.hp.ui.AnswerBox(kConfirmation, Answer::kOk);
    FrontSellCommod(w.g, 2, FuturesOrderWorld::P, 0);
    EXPECT_EQ(w.g.FuturesLedger(1), "GOLD|1|3|5|2030|420000|1400.00");
    EXPECT_EQ(w.hp.ui.Inputs().size(), *row.told ? 2u : 1u);
    ASSERT_FALSE(w.Notices().empty());
    EXPECT_EQ(w.Notices().back(), "Ann has gain on gold, of $ 9,965.");
    // The last notice is the news of the gain, checked just above; whatever came before it must be
    // exactly the complaint for this row, or nothing.
    EXPECT_EQ(BeforeTheLast(w.Notices(), 1), ToldFor(row, "Please enter a whole number of contracts from 1 to 4."));
    w.ExpectNoErrors();
  }
}

// A price move the positions had not been settled for yet is drawn from the
// cash when the sale begins: the notice gives it and the cash's whole change.
// Four contracts bought at 1,600 with their 5 % deposit (32,000) in the
// margin account, gold now at 1,500: the sale first draws the 40,000 loss of
// all four, then one contract's sale returns its deposit of 8,000 less the
// commission.
TEST_F(FuturesOrderTest, TheSaleNoticeGivesTheWholeChangeOfTheCash) {
  Records({Rec("GOLD", P, 4, 5, 2030, 640000, "1600.00")});
  g.CommodMargin(P) = 32000;
  const double before = g.Cash(P);
  hp.ui.AnswerInput("do you wish to sell?", "1");
  hp.ui.AnswerBox(kConfirmation, Answer::kOk);
  FrontSellCommod(g, 2, P, 0);
  EXPECT_DOUBLE_EQ(g.Cash(P) - before, -40000 + 8000 - 35);
  // The realised loss is that of the one contract sold, 10,000 + 35, while the 40,000 drawn is the
  // loss of all four. The cash change combines the draw with the deposit returned: 7,965 - 40,000
  // = -32,035.
  EXPECT_TRUE(Has(Box(kConfirmation).text,
                  "You realized a net loss of $ 10,035.00 on the transaction, after the commission.\r\r"
                  "Cash returned to your account: $ 7,965.00 (the margin deposit released, less the $ 35.00 "
                  "commission). The price move since your positions were last settled, a loss of $ 40,000.00, was "
                  "drawn from your cash at this sale: in all, your cash fell by $ 32,035.00."))
      << Box(kConfirmation).text;
  ExpectNoErrors();
}

TEST_F(FuturesOrderTest, OneContractIsClosedAfterTheConfirmationBox) {
  Records({Rec("GOLD", P, -1, 5, 2030, 140000, "1400.00"), Rec("GOLD", P, 1, 5, 2030, 140000, "1400.00")});
  // A position of a single contract leaves no count to choose, so a box to confirm or cancel takes
  // the place of the count prompt. Cancelling keeps both records.
  hp.ui.AnswerBox("Confirm Closing of Short Gold Contract", Answer::kCancel);
  FrontBuyCommod(g, 2, P, 1);
  EXPECT_EQ(g.FuturesLedger(0), "2");
  hp.ui.AnswerBox("Confirm Closing of Long Gold Contract", Answer::kOk);
  hp.ui.AnswerBox(kConfirmation, Answer::kOk);
  // The long position is still in slot 2 because the cancelled order removed nothing; once it is
  // sold, the short one is the only record left.
  FrontSellCommod(g, 2, P, 2);
  EXPECT_EQ(g.FuturesLedger(0), "1");
  EXPECT_EQ(Record(1).contracts, -1);
  EXPECT_TRUE(Has(Box("Confirm Closing of Long Gold Contract").text,
                  "You are selling one gold futures contract for the month of May, 2030, at the current price of "
                  "US$ 1500.00."));
  // The gain of 10,000 is reduced by two commissions, that of this sale and that of the original
  // purchase, since the position is closed whole.
  EXPECT_DOUBLE_EQ(g.CapGains(P), 10000 - 70);
  EXPECT_EQ(g.TurnTrades, 1);
  ExpectNoErrors();
}

// The commodity of a position closed is the record's own, whatever the
// desk last showed.
TEST_F(FuturesOrderTest, APositionIsClosedInItsOwnCommodity) {
  Records({Rec("SILVER", P, 3, 5, 2030, 300000, "20.00")});
  // Set to differ from the record on purpose: were the desk's selection used, the prompt and the
  // confirmation would speak of gold.
  g.CommodSel = "GOLD";
  hp.ui.AnswerInput("do you wish to sell?", "1");
  hp.ui.AnswerBox("SILVER FUTURES TRADE CONFIRMATION", Answer::kOk);
  FrontSellCommod(g, 2, P, 1);
  EXPECT_EQ(Record(1).name, "SILVER");
  EXPECT_EQ(Record(1).contracts, 2);
  EXPECT_TRUE(Has(Prompt("do you wish to sell?"), "How many silver futures contracts"));
  ExpectNoErrors();
}

TEST_F(FuturesOrderTest, APickThatIsNotThePlayersOwnEndsTheOrder) {
  Records({Rec("GOLD", 2, -4, 5, 2030, 560000, "1400.00"), Rec("GOLD", P, 4, 5, 2030, 560000, "1400.00")});
  for (const int32_t slot : {1, 2, 3}) {  // another player's, a long one, beyond the count
    const platform::FormHandle desk = OpenDesk();
    FrontBuyCommod(g, 2, P, slot);
    EXPECT_FALSE(hp.ui.IsOpen(desk)) << slot;
  }
  EXPECT_EQ(g.FuturesLedger(0), "2");
  // The slot is checked before anything is asked, so a wrong pick never reaches the count prompt.
  EXPECT_TRUE(hp.ui.Inputs().empty());
  EXPECT_EQ(g.TurnTrades, 0);
  ExpectNoErrors();
}

// A player rated BB still closes what he holds.
TEST_F(FuturesOrderTest, AWeakCreditStillClosesPositions) {
  RateBB();
  Records({Rec("GOLD", P, -2, 5, 2030, 280000, "1400.00"), Rec("GOLD", P, 2, 5, 2030, 280000, "1400.00")});
  hp.ui.AnswerInput("wish to buy back?", "2");
  hp.ui.AnswerInput("do you wish to sell?", "2");
  // Queued twice because both closings end in a box with this same caption, and each uses up one
  // answer.
  hp.ui.AnswerBox(kConfirmation, Answer::kOk);
  hp.ui.AnswerBox(kConfirmation, Answer::kOk);
  FrontBuyCommod(g, 2, P, 1);
  // Slot 1 again: buying back the short position removed its record, and the long one moved down
  // from slot 2.
  FrontSellCommod(g, 2, P, 1);
  EXPECT_EQ(g.FuturesLedger(0), "0");
  EXPECT_EQ(g.TurnTrades, 2);
  ExpectNoErrors();
}

}  // namespace
}  // namespace tess::testing::futures_orders_test
