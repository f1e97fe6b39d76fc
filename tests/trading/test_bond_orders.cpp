/*
 * Plays whole bond orders, corporate and government, through a scripted user interface. A test
 * queues the answers to the boxes and inputs it expects, calls FrontTradeBonds or
 * FrontTradeGovtBonds with a mode, and then reads back both the texts shown and the booked state:
 * cash, holdings, cost, gains and trade count. A completed order runs from quotation to count,
 * review and confirmation, and money moves only once the review is accepted. Answers have to be
 * queued before the call, since the order runs to its end inside it.
 */
#include "trading/bonds.h"

#include <string>
#include <vector>

#include "platform/ui.h"
#include "tests/trading/desk_fixture.h"
#include "text/strings.h"
#include "trading/govt_bonds.h"

namespace tess::testing::bond_orders_test {
namespace {

// ACME has 100 million of 7.50 % bonds due 2035. Its loan of 500 million
// rates it BB, where the market prices the bonds at 96.05: bid 95.81, ask
// 96.29. At tick 300 one bond has accrued 17.4875 since ACME's last coupon.
struct BondWorld : TradingWorld {
  BondWorld() {
    // Counted in millions of face value, so this is 100,000 bonds of $1,000. Players' holdings are
    // counted in single bonds.
    g.JBOS(C) = 100;
    g.BCOUP(C) = "2035@07.50";
    g.Loan(C) = 500;
  }
  // The answers for one purchase that goes through, in the order the boxes appear. The input is
  // matched on part of its title, which in full reads "Ann -- Bond Purchase". A test that needs an
  // extra box, such as the financing question, queues that answer itself.
  void ScriptCorpPurchase(const std::string& count) {
    hp.ui.AnswerBox("ACME Bond Quotation", Answer::kOk);
    hp.ui.AnswerInput("Bond Purchase", count);
    hp.ui.AnswerBox("Review Terms of Proposed Purchase", Answer::kYes);
    hp.ui.AnswerBox("BOND TRADE CONFIRMATION", Answer::kOk);
  }
  void ScriptCorpSale(const std::string& count) {
    hp.ui.AnswerBox("ACME Bond Quotation", Answer::kOk);
    hp.ui.AnswerInput("Bond Sale", count);
    hp.ui.AnswerBox("Review Terms of Proposed Sale", Answer::kYes);
    hp.ui.AnswerBox("BOND TRADE CONFIRMATION", Answer::kOk);
  }
  // Caption of the last box shown, or empty when there was none. An order that is refused ends
  // with its refusal box, so this names the reason.
  std::string Error() const { return hp.ui.Boxes().empty() ? "" : hp.ui.Boxes().back().box.caption; }
  std::string LastNotice() const { return Notices().empty() ? "" : Notices().back(); }
};

// Deriving from the world as well as from the gtest class gives each test a fresh world of its
// own. Tests that loop over cases build another world per case, so that cash, holdings and
// recorded boxes do not carry over from one case to the next.
class CorpBondTest : public ::testing::Test, public BondWorld {};

TEST_F(CorpBondTest, PurchaseQuotesPaysAccruedInterestAndBooksTheSlot) {
  ScriptCorpPurchase("10");
  FrontTradeBonds(g, 1);
  ExpectNoErrors();
  const std::string quote = Box("ACME Bond Quotation").text;
  for (const char* line :
       {"BOND QUOTE: Acme Widgets BONDS\r\rCredit Rating: BB\r", "\rCoupon Rate: 7.50%\r", "\rCurrent Yield: 7.81%\r",
        "\rYield to Maturity: 8.53% (Includes amortization of discount)\r", "\rAccrued Interest Per Bond: $17.49\r",
        "\rMaturity Date: January, 2035\r", "\rCall Provisions: Callable (now) at 104\r",
        "\rPublicly Traded (Face Value): $100,000,000\r\rLast Price: 96.05\r",
        "\rQuoted Prices (Bid / Ask):  Bid 95.81 / Ask 96.29\r\rPress \"OK\" to place an order to buy some of these "
        "bonds.  There is a commission of $50.00 on all bond trades."})
    EXPECT_TRUE(Has(quote, line)) << line << "\n" << quote;
  ASSERT_EQ(hp.ui.Inputs().size(), 1u);
  // One bond costs 962.90 plus 17.4875 accrued, or 980.3875. 101 of them come to 99,019.14, which
  // leaves room for the commission; 102 would take 99,999.53 and leave less than the $50.00. The
  // input offers this maximum as its default.
  EXPECT_EQ(hp.ui.Inputs()[0].default_text, "101");
  EXPECT_EQ(hp.ui.Inputs()[0].title, "Ann -- Bond Purchase");
  EXPECT_EQ(hp.ui.Inputs()[0].prompt,
            "You are buying ACME BB-rated 7.50% bonds of 2035. Ask price is: 96.29% of par. How many $1,000 face "
            "amount bonds do you wish to buy?  (You can afford to buy 101 of the bonds.)");
  // Ten bonds at 962.90 are 9,629, and the commission makes it 9,679. Accrued interest is stated
  // apart because it is booked apart.
  EXPECT_TRUE(Has(Box("Review Terms of Proposed Purchase").text,
                  "You will be buying 10 ($10,000 face value) of the 7.50% bonds of Acme Widgets at a price of 96.29, "
                  "plus a $50.00 commission, for a total purchase price of $9,679.00, plus accrued interest of "
                  "$174.88.\r\rClick on 'YES'"));
  // The accrued interest of 174.875 is paid as the $174.88 the texts show.
  EXPECT_NEAR(g.Cash(P), 100000 - 9679 - 174.88, 1e-6);
  // Interest bought with the bonds is charged to PL at once and stays out of their cost, which
  // holds price and commission only. Adding it to the cost as well would count it twice when the
  // bonds are sold.
  EXPECT_NEAR(g.PL(P), -174.88, 1e-6);
  // The first issue bought lands in slot 15, the last of the fifteen.
  EXPECT_EQ(g.BondHoldIssuer(15, P), C);
  EXPECT_EQ(g.BondHoldFace(15, P), 10);
  EXPECT_NEAR(static_cast<double>(g.BondHoldCost(15, P)), 9679, 1e-6);
  EXPECT_TRUE(Has(Box("BOND TRADE CONFIRMATION").text,
                  "Customer Name:  Ann\r\r" + TradeDateText(g) +
                      "\r\rCONFIRMATION NOTICE:  \r\rYou have bought $10,000 (face value) of Acme Widgets 7.50% "
                      "corporate bonds of 2035 at 96.29% of par ($962.90 per bond), for a total purchase price of "
                      "$9,679.00, which "
                      "includes a $50.00 commission, plus payment for accrued (purchased) bond interest of $174.88."));
  EXPECT_TRUE(Headline("Ann buys $10,000 (face amount) of ACME 7.50% junk bonds."));
  EXPECT_EQ(g.TurnTrades, 1);
  // No answer is left over, so every scripted step of the order really took place.
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

TEST_F(CorpBondTest, APurchaseBeyondTheCashIsFinancedOrDropped) {
  for (const Answer answer : {Answer::kYes, Answer::kNo}) {
    // A world for each answer, since an accepted loan would change the cash and debt that the
    // second case starts from.
    BondWorld w;
    w.g.TradingLevel(P) = 200;  // margin privileges, on 1,000 shares worth 50,000
    w.Company(402, "Other Co", "OTH");
    w.Hold(P, 1, 402, 1000, 50000);
    w.g.Cash(P) = 1000;
    w.ScriptCorpPurchase("10");
    w.hp.ui.AnswerBox("Transaction Financing", answer);
    FrontTradeBonds(w.g, 1);
    w.ExpectNoErrors();
    // The need is 9,679 plus 174.88, less the 1,000 in cash: 8,853.88.
    EXPECT_TRUE(Has(w.Box("Transaction Financing").text, "The amount of borrowing needed is $8,853.88."));
    const bool yes = answer == Answer::kYes;
    EXPECT_EQ(w.g.BondHoldFace(15, P), yes ? 10 : 0);
    EXPECT_EQ(w.g.TurnTrades, yes ? 1 : 0);
    EXPECT_EQ(w.Shown("BOND TRADE CONFIRMATION"), yes);
    if (yes) {
      EXPECT_GT(w.g.Loan(P), 8853);
      // Written in terms of the loan actually booked, so the check holds even if the loan is
      // somewhat larger than the shortfall.
      EXPECT_NEAR(w.g.Cash(P), 1000 + w.g.Loan(P) - 9679 - 174.88, 1e-6);
    } else {
      EXPECT_EQ(w.g.Cash(P), 1000);
    }
  }
}

// Too many asks again, and so does an answer that is no number, after a
// notice; Cancel ends the order without a word, and a count below 1 ends it
// with a notice of what is accepted.
TEST_F(CorpBondTest, TooManyAsksAgainAndBadAnswersEndTheOrder) {
  // Slot 0 is no holding of its own: it is 1 here beside a single holding, and goes back to 0 when
  // a player's last bonds are sold.
  g.BondHoldIssuer(0, 2) = 1;
  g.BondHoldIssuer(15, 2) = C;
  // The issue has 100,000 bonds, so 99,995 held by Bo leave 5 to buy. That supply, not Ann's cash,
  // now sets the limit in the prompt and in the notices.
  g.BondHoldFace(15, 2) = 100000 - 5;  // Bo holds all but five
  hp.ui.AnswerBox("ACME Bond Quotation", Answer::kOk);
  // Three answers to one order: 6 is over the limit and asks again, abc is no number and asks
  // again, and 0 ends it. The notices below must come in this same order.
  hp.ui.AnswerInput("Bond Purchase", "6");
  hp.ui.AnswerInput("Bond Purchase", "abc");
  hp.ui.AnswerInput("Bond Purchase", "0");
  FrontTradeBonds(g, 1);
  EXPECT_EQ(Notices(), (std::vector<std::string>{
                           "TOO MANY...!  You can only buy 5 of the $1,000 (face amount) bonds of ACME.",
                           "\"abc\" is not a number: please type it in digits, such as 12 or 12.5. Please enter a "
                           "whole number of bonds from 1 to 5.",
                           "Please enter a whole number of bonds from 1 to 5. No order was placed."}));
  EXPECT_TRUE(Has(hp.ui.Inputs()[0].prompt, "(Number of ACME $1,000 bonds available for sale is limited to 5 bonds.)"));
  for (const std::string answer : {"", "0", "-3", "abc"}) {
    BondWorld w;
    w.hp.ui.AnswerBox("ACME Bond Quotation", Answer::kOk);
    w.hp.ui.AnswerInput("Bond Purchase", answer);
    if (answer == "abc") w.hp.ui.AnswerInput("Bond Purchase", "");  // told and asked again, then Cancel
    FrontTradeBonds(w.g, 1);
    // Only Cancel, the empty answer, stays silent. For abc the one notice comes from the first
    // answer, as the Cancel that follows adds none.
    EXPECT_EQ(w.Notices().size(), answer.empty() ? 0u : 1u) << answer;
    EXPECT_FALSE(w.Shown("Review Terms")) << answer;
    EXPECT_EQ(w.g.Cash(P), 100000) << answer;
    EXPECT_EQ(w.g.TurnTrades, 0) << answer;
  }
}

TEST_F(CorpBondTest, PartOfAHoldingIsSoldAtTheBidWithItsShareOfTheCost) {
  HoldBonds(P, 15, C, 10, 9691);
  ScriptCorpSale("4");
  FrontTradeBonds(g, 2);
  ExpectNoErrors();
  EXPECT_TRUE(Has(Box("ACME Bond Quotation").text, "You own 10 of these bonds ($1,000 face amount each)\r\r"));
  EXPECT_EQ(hp.ui.Inputs()[0].prompt,
            "The bid price of the Acme Widgets bonds is 95.81% of par.\r\n\r\nHow many $1,000 (face amount) bonds do "
            "you wish to sell? (Number you own: 10.)  ");
  EXPECT_TRUE(Has(Box("Review Terms of Proposed Sale").text,
                  "less a $50.00 commission, for a net sales price of $3,782.40, plus you will receive accrued "
                  "interest of $69.95."));
  // Four bonds at 958.10 less the commission bring 3,782.40. Their share of the cost is 4 / 10 of
  // 9,691, or 3,876.40, which makes a loss of 94.00.
  const double gain = 3782.4 - 0.4 * 9691;
  // A loss is booked as a negative gain, while the letter shows it as a positive amount called a
  // loss.
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), gain, 1e-6);
  EXPECT_NEAR(g.Cash(P), 100000 + 3782.4 + 69.95, 1e-6);
  // Only the accrued interest, 4 * 17.4875 = 69.95, reaches PL; the loss on the bonds goes to
  // CapGains alone.
  EXPECT_NEAR(g.PL(P), 69.95, 1e-6);
  EXPECT_EQ(g.BondHoldFace(15, P), 6);
  // The six bonds left keep their 5,814.60 of the cost, so that a later sale is measured against
  // the right basis.
  EXPECT_NEAR(static_cast<double>(g.BondHoldCost(15, P)), 0.6 * 9691, 1e-6);
  EXPECT_TRUE(Has(Box("BOND TRADE CONFIRMATION").text,
                  "You have sold $4,000 (face amount) of the Acme Widgets 7.50% corporate bonds of 2035 at a price of "
                  "95.81% of par ($958.10 per bond), for a net sales price (net of a $50.00 commission) of $3,782.40.\r\rA capital loss of "
                  "$94.00 was realized on the transaction and you received accrued bond interest of $69.95. "));
  EXPECT_TRUE(Headline("Ann sells $4,000 (face value) of ACME 7.50% junk bonds."));
  EXPECT_EQ(g.TurnTrades, 1);
}

TEST_F(CorpBondTest, SellingTheWholeHoldingOfOneBondFreesTheSlot) {
  HoldBonds(P, 15, C, 1, 900);
  hp.ui.AnswerBox("ACME Bond Quotation", Answer::kOk);
  // Two is more than the one bond owned, so the order says so and asks again instead of ending.
  hp.ui.AnswerInput("Bond Sale", "2");
  hp.ui.AnswerInput("Bond Sale", "1");
  hp.ui.AnswerBox("Review Terms of Proposed Sale", Answer::kYes);
  hp.ui.AnswerBox("BOND TRADE CONFIRMATION", Answer::kOk);
  FrontTradeBonds(g, 2);
  EXPECT_EQ(Notices().front(), "TOO MANY...!  You own only 1 of the $1,000 (face value) bonds of Acme Widgets");
  const std::string review = Box("Review Terms of Proposed Sale").text;
  EXPECT_TRUE(Has(review, "YOUR PROPOSED BOND SALE:\r\rYou will be selling 1 ($1,000 face value) of the 7.50% bond of "
                          "Acme Widgets"))
      << review;
  // With a single bond the review uses the singular throughout, so the plural must not turn up
  // anywhere in its text.
  EXPECT_FALSE(Has(review, "bonds"));
  // A sold-out slot is cleared completely, issuer, face and cost, so that no old cost is left
  // behind for the next issue put there.
  EXPECT_EQ(g.BondHoldIssuer(15, P), 0);
  EXPECT_EQ(g.BondHoldFace(15, P), 0);
  EXPECT_EQ(g.BondHoldCost(15, P), 0);
  EXPECT_EQ(g.BondHoldIssuer(0, P), 0);
  // Here the sale makes a small gain: 958.10 - 50 - 900 = 8.10.
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), 958.1 - 50 - 900, 1e-6);
}

TEST_F(CorpBondTest, RefusalsEndTheOrderWithNothingBooked) {
  struct Case {
    const char* what;
    int mode;
    // A plain function pointer, which a lambda converts to only if it captures nothing. Each setup
    // therefore changes the world it is handed and nothing else.
    void (*setup)(BondWorld&);
    const char* caption;  // the box shown last, or the notice when it starts with "@"
  };
  const Case cases[] = {
      {"no bonds", 1, [](BondWorld& w) { w.g.JBOS(C) = 0; }, "ERROR: ACME Has No Bonds Outstanding"},
      {"due this year", 1, [](BondWorld& w) { w.g.BCOUP(C) = "2030@07.50"; },
       "ERROR: No Acme Widgets Bonds are Offered for Sale"},
      {"a sixteenth issue", 1,
       [](BondWorld& w) {
         // Fills all fifteen slots with other issuers, 501 to 515, so that buying ACME would need
         // a sixteenth.
         for (int k = 1; k <= 15; ++k) w.HoldBonds(P, k, 500 + k, 1, 1000);
       },
       "ERROR: Bond Holdings Limited to 15 Different Bonds"},
      {"selling none", 2, [](BondWorld&) {}, "ERROR: ACME BONDS NOT OWNED BY YOU"},
      {"small issue, rich player", 1,
       [](BondWorld& w) {
         w.g.JBOS(C) = 49;
         w.g.Cash(P) = 10000001;
       },
       "NO ACME BONDS AVAILABLE"},
      {"no buying power", 1, [](BondWorld& w) { w.g.Cash(P) = 99; }, "INSUFFICIENT FUNDS NOTICE"},
      {"held by players", 1, [](BondWorld& w) { w.HoldBonds(2, 15, C, 100000, 1); },
       "@Acme Widgets has issued bonds that are outstanding, but they are no longer publicly traded."},
      {"held by institutions", 1,
       [](BondWorld& w) {
         // An institution's face counts in millions: 100 here is the whole issue, where player 2
         // in the case before needed 100,000 bonds for the same effect.
         w.HoldBonds(kBank, 15, C, 100, 100);
         w.g.ST(C + 1) = 0;
       },
       "@Acme Widgets has issued bonds that are outstanding, but they are no longer publicly traded. All such "
       "bonds are now held by a few large institutions, such as First Bank, which only trade among themselves, in "
       "lots of a million or more of face value"},
  };
  for (const Case& c : cases) {
    BondWorld w;
    w.hp.ui.AcceptAllBoxes();
    c.setup(w);
    // Read after the setup, because two of the cases set the cash themselves.
    const double cash = w.g.Cash(P);
    FrontTradeBonds(w.g, c.mode);
    w.ExpectNoErrors();
    if (c.caption[0] == '@') {
      // The leading @ only marks the text as a notice, so it is skipped before comparing.
      EXPECT_EQ(w.LastNotice(), c.caption + 1) << c.what;
    } else {
      EXPECT_EQ(w.Error(), c.caption) << c.what;
    }
    // Each of these refusals comes before the quotation is shown, so no count is ever asked for.
    EXPECT_FALSE(w.Shown("Bond Quotation")) << c.what;
    EXPECT_EQ(w.g.Cash(P), cash) << c.what;
  }
}

TEST_F(CorpBondTest, BondsDueThisYearMayStillBeSold) {
  g.BCOUP(C) = "2030@07.50";
  HoldBonds(P, 15, C, 2, 2000);
  hp.ui.AnswerBox("ACME Bond Quotation", Answer::kOk);
  // The empty answer cancels the sale. Reaching the quotation is enough to show that the year due,
  // which stops a purchase, does not stop a sale.
  hp.ui.AnswerInput("Bond Sale", "");
  FrontTradeBonds(g, 2);
  EXPECT_TRUE(Shown("ACME Bond Quotation"));
}

TEST_F(CorpBondTest, ANoviceIsWarnedOnceAgainstDefaultedBonds) {
  g.Loan(C) = 1000;  // rated D
  // Answering No ends the order before the quotation, but the issuer is still remembered in
  // BondWarnCorp. That is why the next attempt on the same bonds shows no warning.
  hp.ui.AnswerBox("Warning from Your Bond Brokers, Gilt & Fenn", Answer::kNo);
  FrontTradeBonds(g, 1);
  EXPECT_TRUE(Has(Box("Warning from Your Bond Brokers").text,
                  "The Acme Widgets bonds are D-rated, and currently in default on interest payments. They may soon "
                  "become worthless.\r\rARE YOU SURE YOU WANT TO BUY THESE HIGH-RISK BONDS?"));
  EXPECT_FALSE(Shown("Bond Quotation"));
  EXPECT_EQ(g.BondWarnCorp, C);
  // The second attempt goes straight to the quote; defaulted bonds carry no
  // accrued interest.
  ScriptCorpPurchase("1");
  FrontTradeBonds(g, 1);
  const std::string quote = Box("ACME Bond Quotation").text;
  EXPECT_TRUE(Has(quote, "\rCurrent Yield: Nil (In default)\rYield to Maturity: Nil (In default)\r"
                         "Accrued Interest Per Bond: $0.00\r"))
      << quote;
  EXPECT_TRUE(Has(Box("Review Terms").text,
                  ". (No accrued interest is paid when purchasing bonds that are in default.)."));
  EXPECT_TRUE(Has(Box("BOND TRADE CONFIRMATION").text,
                  " commission. (These bonds are currently in default, and trade without accrued interest.)"));
  // With no accrued interest to pay, the purchase leaves PL untouched.
  EXPECT_EQ(g.PL(P), 0);
  EXPECT_EQ(hp.ui.Boxes().size(), 4u);  // warning, quote, review, letter
}

TEST_F(CorpBondTest, QuoteVariesWithTheIssue) {
  const struct {
    // The year due decides the call terms: 105 from 2031 on for bonds of 2040, and 101 at once for
    // those of 2032. In the convertible case, a price of 30.00 per share gives 1000 / 30 = 33.333
    // shares per bond.
    const char* bcoup;
    int mode;
    int difficulty;
    const char* part;
  } cases[] = {
      {"2040@07.50", 1, 1, "\rCall Provisions: Callable at 105, beginning in 2031\r"},
      {"2032@07.50", 1, 1, "\rCall Provisions: Callable (now) at 101\r"},
      {"2040@07.50", 2, 1, "Yield to Maturity: "},  // a sale has no amortization note
      {"2035cv|300|@05.25", 1, 1,
       "Credit Rating: BB\rConvertible into stock of ACME @ 30.00 per share\r   (33.333 shares per $1,000 bond)\r"
       "   (Current ACME stock price: 50.00 per share)\rCoupon Rate: 5.25%\r"},
  };
  for (const auto& c : cases) {
    BondWorld w;
    w.g.BCOUP(C) = c.bcoup;
    w.g.Difficulty = c.difficulty;
    // One bond is held in every case so that the sale has something to quote; the purchases do not
    // need it.
    w.HoldBonds(P, 15, C, 1, 1000);
    w.hp.ui.AnswerBox("ACME Bond Quotation", Answer::kOk);
    // "Bond" is part of both the purchase and the sale title, so one script serves either mode,
    // and the empty answer ends the order after the quotation.
    w.hp.ui.AnswerInput("Bond", "");
    FrontTradeBonds(w.g, c.mode);
    const std::string quote = w.Box("ACME Bond Quotation").text;
    EXPECT_TRUE(Has(quote, c.part)) << c.bcoup << "\n" << quote;
    if (c.mode == 2) {
      EXPECT_FALSE(Has(quote, "amortization")) << quote;
    }
  }
}

// ---- government bonds ----

// The long bond of 2050 pays 5.00 % and yields 5.40 %: price 95.18, bid
// 94.99, ask 95.37; at tick 300 one bond has accrued 2.50.
struct GovtWorld : BondWorld {
  // Serves purchases and sales alike: the input is matched on the part that its BUY and SELL
  // titles share, and the review box carries the same caption in both directions.
  void ScriptGovt(const std::string& count) {
    hp.ui.AnswerBox("Government Bond Quotation", Answer::kOk);
    hp.ui.AnswerInput("GOVERNMENT 'LONG' BONDS", count);
    hp.ui.AnswerBox("Review Terms of Proposed Purchase", Answer::kYes);
    hp.ui.AnswerBox("BOND TRADE CONFIRMATION", Answer::kOk);
  }
};

class GovtBondTest : public ::testing::Test, public GovtWorld {};

TEST_F(GovtBondTest, PurchaseOfTheLongBond) {
  ScriptGovt("10");
  FrontTradeGovtBonds(g, 1);
  ExpectNoErrors();
  EXPECT_EQ(Box("Government Bond Quotation").text,
            "BOND QUOTE:  Government Long Bonds\r\rCredit Rating: AA\rCoupon Rate:  5.00%\rCurrent Yield: 5.25%\r"
            "Yield to Maturity  5.40% (Includes amortization of discount)\rAccrued Interest Per Bond $2.50\r"
            "Maturity Date:  January 1, 2050\rCall Provisions:  Non-Callable\r\rLast Price:  95.18\r"
            "Quoted Prices  (Bid / Ask):  Bid 94.99 / Ask 95.37\r\rPress \"OK\" to place an order to buy some of "
            "these bonds. There is a $50.00 commission on all bond trades.");
  ASSERT_EQ(hp.ui.Inputs().size(), 1u);
  EXPECT_EQ(hp.ui.Inputs()[0].title, "BUY GOVERNMENT 'LONG' BONDS");
  // The maximum counts no commission: 99,999.49 / 956.19.
  EXPECT_EQ(hp.ui.Inputs()[0].prompt,
            "Enter the number of $1,000 (face amount per bond) Government Long Bonds of 2050 you wish to buy:\r\n\r\n"
            "(Price is 95.37)\r\nMax you can afford to buy is: 104");
  EXPECT_TRUE(Has(Box("Review Terms").text,
                  "You will be buying $10,000 (face amount) of the 5.00% Government Long Bonds of 2050, at a price of "
                  "95.37, plus a $50.00 commission, for a total purchase price of $9,587.00, plus accrued interest "
                  "of $25.00."));
  // Ten bonds at 953.70 plus the commission are 9,587, and ten times 2.50 of accrued interest is
  // 25. As with corporate bonds, the interest goes to PL and not into the cost.
  EXPECT_NEAR(g.Cash(P), 100000 - 9587 - 25, 1e-6);
  EXPECT_NEAR(g.PL(P), -25, 1e-6);
  EXPECT_EQ(g.LongBondFace(P), 10);
  EXPECT_NEAR(static_cast<double>(g.LongBondCost(P)), 9587, 1e-6);
  EXPECT_TRUE(Has(Box("BOND TRADE CONFIRMATION").text,
                  "CONFIRMATION NOTICE:\r\rYou have purchased $10,000 (face value) of Government Long Bonds at a total "
                  "cost of $9,587, plus accrued bond interest of $25. "));
  EXPECT_TRUE(Headline("Ann buys $10,000 (face value) of gov't. bonds of 2050."));
  EXPECT_EQ(g.TurnTrades, 1);
}

TEST_F(GovtBondTest, SaleOfPartOfTheHolding) {
  g.LongBondFace(P) = 10;
  g.LongBondCost(P) = 9587;
  hp.ui.AnswerBox("Government Bond Quotation", Answer::kOk);
  // One more than the ten owned, which brings a notice and a second question; the 4 queued next is
  // the count that gets sold.
  hp.ui.AnswerInput("SELL GOVERNMENT 'LONG' BONDS", "11");
  ScriptGovt("4");
  FrontTradeGovtBonds(g, 2);
  ExpectNoErrors();
  EXPECT_EQ(Notices().front(), "Ann only owns 10 (1,000 face value each) of that issue of government bonds.");
  EXPECT_TRUE(Has(Box("Government Bond Quotation").text, "You own 10 of these bonds ($1,000 face amount each)\r\r"));
  EXPECT_TRUE(Has(Box("Review Terms of Proposed Purchase").text,
                  "PROPOSED BOND SALE:\r\rYou will be selling 4,000 (face amount) of the 5.00% Government Long Bonds "
                  "of 2050, at a price of 94.99, less a $50.00 commission, for a net sales price price of $3,749.60, "
                  "plus accrued interest of $10.00."));
  EXPECT_EQ(g.LongBondFace(P), 6);
  EXPECT_NEAR(static_cast<double>(g.LongBondCost(P)), 0.6 * 9587, 1e-6);
  EXPECT_NEAR(g.Cash(P), 100000 + 3749.6 + 10, 1e-6);
  // Four bonds at 949.90 less 50 bring 3,749.60 against 0.4 * 9,587 = 3,834.80 of cost, a loss of
  // 85.20.
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), 3749.6 - 0.4 * 9587, 1e-6);
  EXPECT_TRUE(Has(Box("BOND TRADE CONFIRMATION").text,
                  "You have sold $4,000 (face value) of Government Long Bonds at a net sale price of $3,749.60, plus "
                  "accrued bond interest of $10. A loss of $85.20 was realized on the transaction. "));
  EXPECT_TRUE(Headline("Ann sells $4,000 (face value) of gov't. bonds of 2050."));
}

TEST_F(GovtBondTest, RefusalsAndUnansweredOrders) {
  struct Case {
    const char* what;
    int choice;
    // The 957 of the second case would pay for one bond with its accrued interest, 953.70 + 2.50 =
    // 956.20, but not for the commission on top.
    double cash;
    const char* caption;  // the only box shown, or empty for a silent end
  };
  const Case cases[] = {
      {"selling none", 4, 100000, "Error -- No such bond holdings"},
      {"too poor for one bond", 1, 957, "Insufficient Funds"},
      {"not a choice", 5, 100000, ""},
  };
  for (const Case& c : cases) {
    GovtWorld w;
    w.hp.ui.AcceptAllBoxes();
    w.g.Cash(P) = c.cash;
    FrontTradeGovtBonds(w.g, c.choice);
    // An empty caption stands for an order that ends without showing any box. The assertion stops
    // the test on a wrong count, before the caption is compared.
    ASSERT_EQ(w.hp.ui.Boxes().size(), *c.caption ? 1u : 0u) << c.what;
    if (*c.caption) {
      EXPECT_EQ(w.Error(), c.caption) << c.what;
    }
  }
  // A purchase above the maximum says how many the player can afford and is
  // asked again; 0 ends it with the counts the box accepts.
  hp.ui.AnswerBox("Government Bond Quotation", Answer::kOk);
  hp.ui.AnswerInput("BUY GOVERNMENT 'LONG' BONDS", "105");
  hp.ui.AnswerInput("BUY GOVERNMENT 'LONG' BONDS", "0");
  FrontTradeGovtBonds(g, 1);
  ASSERT_EQ(hp.ui.Inputs().size(), 2u);
  const std::string prompt = hp.ui.Inputs()[0].prompt;
  // The prompt ends with the maximum, so the text after its last space is that number, and the
  // notices expected below use the same one.
  const std::string most = prompt.substr(prompt.rfind(' ') + 1);
  EXPECT_EQ(Notices(), (std::vector<std::string>{
                           "TOO MANY...!  You can only afford " + most + " of these bonds.",
                           "Please enter a whole number of bonds from 1 to " + most + ". No order was placed."}));
  EXPECT_EQ(g.LongBondFace(P), 0);
}

TEST_F(GovtBondTest, AtParTheYieldHasNoAmortizationNote) {
  const struct {
    // The yield stays at 5.40 %, so the coupon alone picks the note: 5.40 is at par and has none,
    // 6.00 trades at a premium, and the 5.00 of the purchase test at a discount.
    const char* due;
    const char* line;
  } cases[] = {{"2050@05.40", "\rYield to Maturity  5.40\r"},
               {"2050@06.00", "\rYield to Maturity  5.40% (Reduced by amortization of premium)\r"}};
  for (const auto& c : cases) {
    GovtWorld w;
    w.g.LongBondDue = c.due;
    w.hp.ui.AnswerBox("Government Bond Quotation", Answer::kOk);
    w.hp.ui.AnswerInput("GOVERNMENT", "");
    FrontTradeGovtBonds(w.g, 1);
    EXPECT_TRUE(Has(w.Box("Government Bond Quotation").text, c.line)) << w.Box("Government Bond Quotation").text;
  }
}

}  // namespace
}  // namespace tess::testing::bond_orders_test
