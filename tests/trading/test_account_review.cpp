/*
 * Plays the account review of one player at a time in small prepared worlds and checks what it
 * leaves in cash, loans, holdings, ledgers, headlines and message boxes. The sections follow a
 * player from tax through forced sales, margin calls and the closing of a futures account to
 * leaving the game. The review runs its windows before it returns, so answers and picks must be
 * scripted before the call. Tests with a table build a fresh world for nearly every row, because
 * one review changes cash, loan and ticker for the next; the other tests use the fixture's own
 * state.
 */
#include "trading/account_review.h"

#include <string>
#include <vector>

#include "core/call_recorder.h"
#include "platform/ui.h"
#include "tests/trading/desk_fixture.h"
#include "trading/futures.h"
#include "text/numbers.h"
#include "text/single.h"

namespace tess::testing::account_review_test {
namespace {

using platform::headless::FormDriver;

// Ann (1, human, at the screen) and Bo (2) at a U.S. broker; Acme (401)
// and Other Co (402) trade at 50.00.
class ReviewTest : public DeskTest {
 protected:
  static constexpr int kOther = 402;
  static constexpr int kReportList = 301;
  ReviewTest() {
    g.recorder = &calls;
    // Level 2 has income tax, while level 1 has none. This reaches only the fixture's own game, so
    // a test that builds its own world has to set what it needs again.
    g.Difficulty = 2;
    g.IndivTaxRate = 18;
    g.Year = 2031;
    Company(kOther, "Other Co", "OTH");
  }

  bool Posted(const std::string& text) const { return Headline(text); }
  bool Called(const std::string& call) const { return calls.Saw(call); }
  // Plays the portfolio list: picks the line of `sym`.
  void PickFromPortfolio(const std::string& sym) {
    // Arms the next report window only, and takes the symbol by value because the handler runs
    // after this helper has returned. The first line containing the symbol is picked; with no
    // match the window just closes and nothing is sold.
    hp.ui.OnForm("FORM4", [sym](FormDriver& f) {
      const auto items = f.Items(kReportList);
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].find(sym) == std::string::npos) continue;
        f.Select(kReportList, static_cast<int>(i));
        f.DoubleClick(kReportList);
        break;
      }
      // The double-click may already have closed the window.
      if (f.IsOpen()) f.Close();
    });
  }

  CallRecorder calls;
};

// ---- The quarter's income tax ----

TEST_F(ReviewTest, EstimatedTaxIsNinetyPercentOfWhatIsDue) {
  // The tax due is 26 percent of the income less what is prepaid, and nine tenths of that is paid.
  // 5,000 gives 1,300 due and 1,170 paid; with 500 prepaid, 800 is due and 720 paid. With 2,000
  // prepaid nothing is due, and the excess is not refunded before the year ends.
  const struct {
    double pl, prepaid;
    const char* headline;
  } cases[] = {
      {5000, 0, "Ann quarterly estimated tax is $1170.00."},
      {5000, 500, "Ann quarterly estimated tax is $720.00."},
      {50000, 0, "Ann quarterly estimated tax is $11,700."},
      {0, 0, "No quarterly estimated tax payment required for Ann."},
      {5000, 2000, "No quarterly estimated tax payment required for Ann."},
  };
  for (const auto& c : cases) {
    TradingWorld w;
    w.g.Difficulty = 2;
    w.g.PL(1) = c.pl;
    // Despite its name this field holds the tax prepaid so far: it lowers what is due, and each
    // payment is added to it.
    w.g.TaxLossClaimed(1) = c.prepaid;
    PlayerAccountReview(w.g, 1, 0);
    const double due = c.pl * 0.26 - c.prepaid;
    const double paid = due > 0 ? 0.9_sgl * due : 0;
    EXPECT_NEAR(w.g.Cash(1), 100000 - paid, 1e-6) << c.pl << " " << c.prepaid;
    EXPECT_NEAR(static_cast<double>(w.g.TaxLossClaimed(1)), c.prepaid + paid, 1e-6) << c.pl;
    EXPECT_TRUE(w.Headline(c.headline)) << c.headline;
    EXPECT_DOUBLE_EQ(w.g.PL(1), c.pl);  // kept until the year ends
  }
}

TEST_F(ReviewTest, OnlyThePlayerAtTheScreenHearsThatNoPaymentIsDue) {
  // Bo goes first, while Ann is the player at the screen, so his silence cannot come from an
  // earlier review.
  PlayerAccountReview(g, 2, 0);
  EXPECT_FALSE(Posted("No quarterly estimated tax payment required for Bo."));
  PlayerAccountReview(g, 1, 0);
  EXPECT_TRUE(Posted("No quarterly estimated tax payment required for Ann."));
}

// A payment larger than the net worth is tried again at half its size. Ann's 140,400 is beyond her
// 100,000, but 70,200 fits.
TEST_F(ReviewTest, APaymentBeyondTheNetWorthIsHalvedOrSkipped) {
  g.PL(1) = 600000;  // 140,400 due, 70,200 after halving
  PlayerAccountReview(g, 1, 0);
  const double half = 0.9_sgl * 156000 / 2;
  EXPECT_NEAR(g.Cash(1), 100000 - half, 1e-6);
  EXPECT_TRUE(Posted("Ann quarterly estimated tax is $70,200."));

  // Nine tenths of 260,000 is 234,000, and even half of that is beyond a net worth of 10,000 less
  // 40,000. Nothing is paid then, and nothing may be credited as prepaid.
  g.PL(2) = 1000000;
  g.Loan(2) = 40000;  // the margin block that follows still runs
  g.Cash(2) = 10000;
  PlayerAccountReview(g, 2, 0);
  EXPECT_TRUE(Posted("Bo unable to pay, skips quarterly tax payment."));
  EXPECT_EQ(g.TaxLossClaimed(2), 0);
  EXPECT_LT(g.Loan(2), 40000);
}

// At the year's end the whole tax is settled, without the nine tenths. Income is taxed at 26
// percent and net gains at 18: 10,000 and 2,000 make 2,600 + 360 = 2,960. Prepaid 1,000 leaves
// 1,960 to pay, prepaid 4,000 brings 1,040 back. In the loss row 7,000 is taxed, which makes
// 1,820.
TEST_F(ReviewTest, TheFourthQuarterSettlesTheYearAndStartsAFreshOne) {
  const struct {
    double pl, gains, prepaid, cash_after, gains_after;
    std::vector<std::string> headlines;
  } cases[] = {
      {10000, 2000, 1000, 100000 - 1960, 0,
       {"Ann year-end Income Tax payment is $1960.00.", "Ann total Income Tax for 2031 was: $2960.00.",
        "Ann had net capital gains of $2000.00.", "Ann had 2031 Taxable Income of $12000.00."}},
      {10000, 2000, 4000, 100000 + 1040, 0,
       {"Ann year-end Income Tax refund is $1040.00.", "Ann total Income Tax for 2031 was: $2960.00."}},
      // 3,000 of the loss counts against the income; the rest carries.
      {10000, -5000, 0, 100000 - 1820, -2000,
       {"Ann total Income Tax for 2031 was: $1820.00.", "Ann had 2031 Taxable Income of $7000.00."}},
      {0, 0, 0, 100000, 0, {"Ann total Income Tax for 2031 was:  ...NONE..."}},
      {60000, 0, 0, 100000 - 15600, 0, {"Ann year-end Income Tax payment is $15,600.",
                                        "Ann had 2031 Taxable Income of $60,000."}},
      // Cents up to 9,999, whole amounts with separators above.
      {50000, 0, 3001, 100000 - 9999, 0, {"Ann year-end Income Tax payment is $9999.00.",
                                         "Ann total Income Tax for 2031 was: $13,000."}},
      {50000, 0, 3000, 100000 - 10000, 0, {"Ann year-end Income Tax payment is $10,000."}},
  };
  for (const auto& c : cases) {
    TradingWorld w;
    w.g.Difficulty = 2;
    w.g.IndivTaxRate = 18;
    w.g.Year = 2031;
    w.g.Quarter = 4;
    w.g.PL(1) = c.pl;
    // These three count as taxable income too, so they are cleared to leave PL as the only
    // ordinary income of the row.
    w.g.XORD(1) = 0;
    w.g.DV1(1) = w.g.DV2(1) = 0;
    w.g.CapGains(1) = c.gains;
    w.g.TaxLossClaimed(1) = c.prepaid;
    PlayerAccountReview(w.g, 1, 0);
    EXPECT_NEAR(w.g.Cash(1), c.cash_after, 1e-6) << c.pl << " " << c.gains << " " << c.prepaid;
    // The prepaid tax and the income must both start the new year at zero, or they would be
    // counted a second time.
    EXPECT_EQ(w.g.TaxLossClaimed(1), 0);
    EXPECT_EQ(w.g.PL(1), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.g.CapGains(1)), c.gains_after);
    for (const auto& h : c.headlines) EXPECT_TRUE(w.Headline(h)) << h;
    // The headline about capital gains is for a net gain only, so with none or a loss every kept
    // headline is searched for it.
    if (c.gains <= 0) {
      for (long i = 1; i <= 60; ++i) EXPECT_FALSE(w.Has(w.g.Headlines(i), "net capital gains")) << w.g.Headlines(i);
    }
  }
}

TEST_F(ReviewTest, AComputerPlayersYearEndIsSilent) {
  g.IsComputer(2) = 1;
  g.Quarter = 4;
  g.PL(2) = 10000;
  g.XORD(2) = 300;
  g.DV1(2) = 20;
  g.DV2(2) = 40;
  PlayerAccountReview(g, 2, 0);
  // All four kinds of income are added up: 10,000 + 300 + 20 + 40 = 10,360, taxed at 26 percent.
  EXPECT_NEAR(g.Cash(2), 100000 - 10360 * 0.26, 1e-6);
  for (long i = 1; i <= 60; ++i) EXPECT_EQ(g.Headlines(i).find("Bo"), std::string::npos) << g.Headlines(i);
  EXPECT_EQ(g.XORD(2), 0);
  EXPECT_EQ(g.DV1(2), 0);
  EXPECT_EQ(g.DV2(2), 0);
}

TEST_F(ReviewTest, AtTheEasiestLevelThereIsNoTaxAndNoCarryover) {
  g.Difficulty = 1;
  g.Quarter = 4;
  g.PL(1) = 10000;
  g.CapGains(1) = -5000;
  PlayerAccountReview(g, 1, 0);
  EXPECT_DOUBLE_EQ(g.Cash(1), 100000);
  // Level 2 would carry 2,000 of this loss into the next year; here the whole loss is dropped with
  // the old year.
  EXPECT_EQ(g.CapGains(1), 0);
  EXPECT_EQ(g.PL(1), 0);
  EXPECT_FALSE(Posted("Ann total Income Tax for 2031 was:  ...NONE..."));
}

// ---- Raising cash ----

TEST_F(ReviewTest, TheLadderSellsAnAbsentPlayersStockAfterEverythingElse) {
  g.IsComputer(2) = 1;
  g.Cash(2) = -5000;
  Hold(2, 1, C, 200, 8000);
  g.ShortBondFace(2) = 2;
  g.ShortBondCost(2) = 2000;
  PlayerAccountReview(g, 2, 0);
  // The bonds go first, then only as many lots of 20 shares as the rest
  // of the shortfall needs.
  EXPECT_EQ(g.ShortBondFace(2), 0);
  const int64_t sold = 200 - g.HoldShares(1, 2);
  EXPECT_EQ(sold, 80);
  EXPECT_GE(g.Cash(2), 0);
  // A lot of 20 shares brings 1,000, so a balance of 1,000 or more would mean that one lot too
  // many was sold.
  EXPECT_LT(g.Cash(2), 1000);
  EXPECT_TRUE(Posted("Bo sells 80 shares of ACME stock at $50.00 a share."));
}

TEST_F(ReviewTest, TheCreditLineCoversTheShortfallFirst) {
  g.TradingLevel(2) = 200;
  g.IsComputer(2) = 1;
  Hold(2, 1, C, 2000, 80000);  // 100,000 of stock to borrow against
  g.Cash(2) = -5000;
  PlayerAccountReview(g, 2, 0);
  // The loan grows by exactly the shortfall, which leaves the cash at zero and makes a sale of
  // shares needless.
  EXPECT_DOUBLE_EQ(g.Cash(2), 0);
  EXPECT_DOUBLE_EQ(g.Loan(2), 5000);
  EXPECT_EQ(g.HoldShares(1, 2), 2000);
}

// The refund is news only when it leaves the cash above zero.
TEST_F(ReviewTest, PrepaidTaxIsRefundedInAnEmergency) {
  // The whole prepayment comes back, not only the missing part: 6,000 against a deficit of 5,000
  // leaves 1,000.
  const struct {
    double prepaid, cash_after;
    bool told;
  } cases[] = {{6000, 1000, true}, {5000, 0, false}};
  for (const auto& c : cases) {
    TradingWorld w;
    w.g.IsComputer(2) = 1;
    w.g.Cash(2) = -5000;
    w.g.TaxLossClaimed(2) = c.prepaid;
    PlayerAccountReview(w.g, 2, 1);
    EXPECT_DOUBLE_EQ(w.g.Cash(2), c.cash_after) << c.prepaid;
    EXPECT_EQ(w.g.TaxLossClaimed(2), 0) << c.prepaid;
    EXPECT_EQ(w.Posted("Bo obtains emergency refund of prepaid income taxes"), c.told) << c.prepaid;
  }
}

// ---- Margin calls ----

// 4,000 of stock with the cash less the loan: an adjusted net worth of
// 2,000 carries a loan of 6,000 and not a dollar more.
TEST_F(ReviewTest, TheLoanIsCalledDownToThreeTimesTheAdjustedNetWorth) {
  const struct {
    double cash, loan, called;
    const char* ticker;
  } cases[] = {
      {8000, 10000, 4000, "QUOTES    ANN RECEIVES MARGIN CALL FOR $4,000.00"},
      {4000, 6001, 4, "QUOTES    ANN RECEIVES MARGIN CALL FOR $4.00"},  // 6,001 - 3 x 1,999
      {4000, 6000, 0, "QUOTES"},
  };
  for (const auto& c : cases) {
    TradingWorld w;
    w.g.Cash(1) = c.cash;
    w.g.Loan(1) = c.loan;
    w.Hold(1, 1, C, 80, 2000);
    w.g.TickerText = "QUOTES";
    PlayerAccountReview(w.g, 1, 1);
    // A call takes the same amount from cash and loan, so the net worth stays as it was. In the
    // first row 8,000 + 4,000 - 10,000 = 2,000 carries 6,000, and 4,000 of the loan is called.
    EXPECT_NEAR(w.g.Cash(1), c.cash - c.called, 1e-6) << c.loan;
    EXPECT_NEAR(w.g.Loan(1), c.loan - c.called, 1e-6) << c.loan;
    EXPECT_EQ(w.g.TickerText, c.ticker) << c.loan;
  }
}

// With a negative net worth the part called depends on the loan: 8,000 of 20,000, half of 10,000
// or 4,000, and all of 3,000. The call is booked even beyond the cash, so the first row ends at
// 1,000 - 8,000 = -7,000 with the player still in the game.
TEST_F(ReviewTest, WithoutNetWorthAShareOfTheLoanIsCalled) {
  const struct {
    double cash, loan, called;
  } cases[] = {{1000, 20000, 8000}, {1000, 10000, 5000}, {1000, 4000, 2000}, {1000, 3000, 3000},
               // A net worth of exactly 0 is not negative: the whole loan less nothing.
               {10000, 10000, 10000}};
  for (const auto& c : cases) {
    TradingWorld w;
    w.g.Cash(1) = c.cash;
    w.g.Loan(1) = c.loan;
    PlayerAccountReview(w.g, 1, 1);
    EXPECT_NEAR(w.g.Loan(1), c.loan - c.called, 1e-3) << c.loan;
    EXPECT_NEAR(w.g.Cash(1), c.cash - c.called, 1e-3) << c.loan;
  }
}

TEST_F(ReviewTest, AtTheHardestLevelAnAbsentPlayerIsCalledUntilTheLoanIsGone) {
  // Bo's net worth is -1,000. At level 2 a single call takes half the loan; at level 3 the calls
  // repeat until all 6,000 is repaid, although that overdraws the cash by 1,000.
  const struct {
    int difficulty;
    double cash, loan;
  } cases[] = {{2, 2000, 3000}, {3, -1000, 0}};
  for (const auto& c : cases) {
    TradingWorld w;
    w.g.Difficulty = c.difficulty;
    w.g.Cash(2) = 5000;
    w.g.Loan(2) = 6000;
    PlayerAccountReview(w.g, 2, 1);
    EXPECT_DOUBLE_EQ(w.g.Cash(2), c.cash) << c.difficulty;
    EXPECT_DOUBLE_EQ(w.g.Loan(2), c.loan) << c.difficulty;
  }
}

TEST_F(ReviewTest, ADeathSpiralIsToldOnceOnTheTicker) {
  g.Seed = 4;
  g.Cash(1) = 1000;
  g.Loan(1) = 20000;
  PlayerAccountReview(g, 1, 1);
  const std::string spiral = "... AMATEUR STOCK ZAVEZE ANN IN DEATH SPIRAL, RECEIVING MARGIN CALLS....";
  EXPECT_EQ(g.TickerText, spiral + "    ANN RECEIVES MARGIN CALL FOR $8,000.00");
  // The first call left the cash at -7,000. It is made positive again so that the second review
  // meets a margin call and not an overdraft.
  g.Cash(1) = 5000;
  PlayerAccountReview(g, 1, 1);
  // The first and the last place of the word are the same, so the second review did not add the
  // message again.
  EXPECT_EQ(g.TickerText.find("SPIRAL"), g.TickerText.rfind("SPIRAL"));
}

// Each step buys back a fifth of the position. 640 shares are still 32,000 owed, too much against
// 10,000, while 512 shares are 25,600 and may stay.
TEST_F(ReviewTest, ShortPositionsBeyondTheMarginAreCoveredStepByStep) {
  g.TradingLevel(1) = 300;
  g.Cash(1) = 10000;
  Hold(1, 1, C, -1000, 50000);  // 50,000 owed against a net worth of 10,000
  g.ShortMargin(1) = 50000;
  PlayerAccountReview(g, 1, 1);
  EXPECT_EQ(g.HoldShares(1, 1), -512);  // 1,000 -> 800 -> 640 -> 512
  // The deposit shrinks in step with the shares: 50,000 x 512 / 1,000 = 25,600.
  EXPECT_DOUBLE_EQ(static_cast<double>(g.ShortMargin(1)), 25600);
  EXPECT_TRUE(Posted("Ann receives margin call, must reduce ACME short position."));
}

// ---- The player at the screen ----

class OverdraftTest : public ReviewTest {
 protected:
  OverdraftTest() {
    // The holdings are worth 5,000 and 10,000 at 50.00 a share, so the net worth stays positive
    // and the overdraft leads to a sale, not to a knock-out.
    g.Cash(P) = -5000;
    Hold(P, 1, C, 100, 4000);
    Hold(P, 2, kOther, 200, 9000);
  }
};

TEST_F(OverdraftTest, ThePlayerPicksTheStockToSellEvenWithTheTradesUsedUp) {
  g.TurnTrades = 5;  // the desk would run the clock, inside the tick
  g.TradingLevel(P) = 200;
  g.CreditLine(P) = 1;  // no more borrowing
  // The answers follow the order of play: the notice, the portfolio list, then the sale. With the
  // borrowing power used up the notice bears this caption; the tests below, which leave the credit
  // line alone, get the overdraft caption.
  hp.ui.AnswerBox("Margin Call for: Ann", Answer::kYes);
  PickFromPortfolio("OTH");
  ScriptSale("200");
  PlayerAccountReview(g, P, 1);
  ExpectNoErrors();
  const auto& box = Box("Margin Call for: Ann");
  EXPECT_EQ(box.text,
            "DUE TO A MARGIN CALL FROM YOUR BROKER OR OTHER REASONS, YOU HAVE A CASH ACCOUNT DEFICIT (NEGATIVE "
            "BALANCE) OF $5,000.00!\r\rYou will have to sell stock to raise cash to cover the shortage, since you "
            "have no more borrowing power in your margin account.\r\rDo you want to select the stock or stocks to "
            "be sold?");
  EXPECT_EQ(box.buttons, platform::Buttons::kYesNo);
  EXPECT_EQ(g.COCNT, 300);  // no tick ran
  EXPECT_EQ(g.HoldCorp(2, P), 0);
  EXPECT_EQ(g.HoldShares(1, P), 100);
  EXPECT_GT(g.Cash(P), 0);
  // The forced sale must not count as one of the turn's trades, so the number is the same as
  // before the review.
  EXPECT_EQ(g.TurnTrades, 5);
}

TEST_F(OverdraftTest, ASaleTooSmallLeavesATradeAndAsksAgain) {
  g.TurnTrades = 4;
  hp.ui.AnswerBox("Cash Account Overdraft Notice", Answer::kYes);
  PickFromPortfolio("OTH");
  // 50 shares raise about half of the 5,000, so the deficit remains and the notice has to appear
  // again.
  ScriptSale("50");
  hp.ui.AnswerBox("Cash Account Overdraft Notice", Answer::kNo);
  PlayerAccountReview(g, P, 1);
  ExpectNoErrors();
  EXPECT_EQ(g.TurnTrades, 4);
  EXPECT_EQ(g.HoldShares(2, P), 150);
  // The second answer leaves the rest to the broker, who sells lots of 10, then of 5.
  EXPECT_EQ(g.HoldShares(1, P), 45);
  EXPECT_TRUE(Posted("Ann forced to sell 55 shares of ACME stock at $50.00 a share."));
  EXPECT_GE(g.Cash(P), 0);
  // An empty script proves that the second notice was really shown and took its No.
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

// The quarterly review too leaves the choice to the player at the screen
// before the broker sells.
TEST_F(OverdraftTest, NoLeavesTheSaleToTheBroker) {
  for (int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    TradingWorld w;
    w.g.Cash(P) = -5000;
    w.Hold(P, 1, C, 100, 4000);
    w.Company(kOther, "Other Co", "OTH");
    w.Hold(P, 2, kOther, 200, 9000);
    w.hp.ui.AnswerBox("Cash Account Overdraft Notice", Answer::kNo);
    PlayerAccountReview(w.g, P, mode);
    EXPECT_TRUE(w.Shown("Cash Account Overdraft Notice"));
    // All of Acme goes, the last share for 40, then one lot of Other Co.
    EXPECT_DOUBLE_EQ(w.g.Cash(P), -10 + 20 * 50);
    // The 100 shares raise 99 x 50 + 40 = 4,990, which is 10 short; only for that is the second
    // holding touched.
    EXPECT_EQ(w.g.HoldCorp(1, P), 0);
    EXPECT_EQ(w.g.HoldShares(2, P), 180);
    EXPECT_TRUE(w.Posted("Ann forced to sell 100 shares of ACME stock at $50.00 a share."));
  }
}

TEST_F(OverdraftTest, WhoIsAskedAndWhoIsSoldOut) {
  const struct {
    int player, current, at_screen, computer_current, bo_computer;
    bool asked;  // the futures margin call and the notice are offered
  } cases[] = {
      {1, 1, 0, 0, 0, true},
      {2, 1, 0, 0, 0, false},
      {2, 1, 1, 0, 0, true},
      {1, 2, 0, 1, 1, true},   // the last human in, during a computer's turn
      {1, 2, 0, 1, 0, false},  // two humans still in
  };
  for (const auto& c : cases) {
    TradingWorld w;
    w.g.Cash(c.player) = -5000;
    w.Hold(c.player, 1, C, 200, 8000);
    // A corn contract worth what it cost, its deposit in the margin account.
    w.g.CornPrice = 5;
    const std::string corn = "CORN|" + std::to_string(c.player) + "|1|12|" + std::to_string(w.g.Year + 1) + "|";
    w.g.FuturesLedger(0) = "1";
    // The record is written twice. The first, with a cost of 0, only serves to get the contract's
    // value; the second uses that value as its cost, so that closing the position brings neither
    // gain nor loss.
    w.g.FuturesLedger(1) = corn + "0|5.00";
    w.g.FuturesLedger(1) = corn + text::NumberText(FuturesValue(w.g, w.g.FuturesLedger(1))) + "|5.00";
    w.g.CommodMargin(c.player) = MarginRequirement(w.g, w.g.FuturesLedger(1));
    if (c.asked) w.hp.ui.AnswerBox("Liquidate Futures Positions?", Answer::kNo);
    w.g.PLAYER = c.current;
    w.g.CurPlayerName = w.g.PlayerStatus(c.current);
    // The flag lets a player who is not the current one be asked, as the third row shows for Bo
    // during Ann's turn.
    w.g.TurnAtScreen = c.at_screen;
    w.g.IsComputer(2) = c.bo_computer;
    PlayerAccountReview(w.g, c.player, 1);
    // Asked, the player keeps his futures; else they are closed for him.
    EXPECT_EQ(w.Shown("Liquidate Futures Positions?"), c.asked) << c.player << c.current;
    EXPECT_EQ(w.g.FuturesLedger(0), c.asked ? "1" : "0") << c.player << c.current;
    // Sold by the broker, less when the futures' deposit came back first.
    EXPECT_EQ(w.g.HoldShares(1, c.player), c.asked ? 100 : 120) << c.player << c.current;
    // Either way the deficit has to be gone. With the futures kept, 100 shares raise the full
    // 5,000; with the deposit back, 80 shares are enough.
    EXPECT_GE(w.g.Cash(c.player), 0);
  }
}

// ---- Commodity account ----

class CommodityAccountTest : public ReviewTest {
 protected:
  CommodityAccountTest() {
    // One position each, with the owner in the second field, so that closing one player's account
    // can be told from clearing the ledger.
    g.FuturesLedger(0) = "2";
    g.FuturesLedger(1) = "GOLD|1|5|1900";
    g.FuturesLedger(2) = "OIL|2|-3|85";
    g.Loan(1) = 75000;  // debts three times the net worth: rated CCC
    g.Loan(2) = 75000;
  }
  // Counts the letters by caption, since a review that repeats the warning would otherwise pass
  // unnoticed.
  int WarningsShown() const {
    int n = 0;
    for (const auto& b : hp.ui.Boxes()) n += b.box.caption == "WARNING TO COMMODITY ACCOUNT HOLDER";
    return n;
  }
};

TEST_F(CommodityAccountTest, AWarningFirstThenTheAccountIsClosed) {
  hp.ui.AcceptAllBoxes();
  PlayerAccountReview(g, 1, 1);
  EXPECT_EQ(WarningsShown(), 1);
  // The account gets 200 ticks of grace: warned at tick 300, it has until 500. The review at 400
  // neither repeats the letter nor closes the position, and the one at 500 closes it.
  EXPECT_EQ(g.CommodWarnTick(1), 500);
  const auto& w = Box("WARNING TO COMMODITY ACCOUNT HOLDER");
  EXPECT_EQ(w.icon, platform::Icon::kStop);
  EXPECT_TRUE(Has(w.text, "Dear Account Holder Ann:\r\rPlease be advised that your commodity futures trading "
                          "account with Gilt & Fenn will soon have to be closed, unless you are able to restore "
                          "your credit rating to at least a \"B\" rating."));
  EXPECT_TRUE(Has(w.text, "Your current credit rating is:  CCC\r\r"));
  EXPECT_TRUE(Has(w.text, "\r\rYour friendly stock and commodity brokers,\r\rGILT & FENN"));
  g.COCNT = 400;
  PlayerAccountReview(g, 1, 1);
  EXPECT_EQ(WarningsShown(), 1);
  EXPECT_EQ(CountFuturesPositions(g, 1), 1);
  g.COCNT = 500;
  PlayerAccountReview(g, 1, 1);
  EXPECT_TRUE(Has(Box("NOTICE REGARDING YOUR FUTURES TRADING ACCOUNT").text,
                  "remains below the minimum acceptable level (\"B\"), we at Gilt & Fenn have no choice"));
  EXPECT_EQ(CountFuturesPositions(g, 1), 0);  // closed
  // The deadline is cleared with the account, so that a later position starts with a warning of
  // its own.
  EXPECT_EQ(g.CommodWarnTick(1), 0);
}

TEST_F(CommodityAccountTest, TheDeadlineOfALateWarningIsTheNextQuartersReview) {
  hp.ui.AcceptAllBoxes();
  // The deadline is the tick plus 200, so 1,399 gives 1,599 and 300 gives 500. From 1,401 the sum
  // of 1,601 falls into the next quarter and is stored less 1,500, as 101. A row without a warning
  // leaves 0.
  const struct {
    int difficulty, cocnt, deadline;
  } cases[] = {{2, 1399, 1599}, {2, 1401, 101}, {1, 300, 0}, {3, 300, 500}};
  for (const auto& c : cases) {
    // The rows share one game, so the old deadline must go or the next row would not be a first
    // warning.
    g.CommodWarnTick(1) = 0;
    g.Difficulty = c.difficulty;  // CCC is enough at the easiest level
    g.COCNT = c.cocnt;
    PlayerAccountReview(g, 1, 1);
    EXPECT_EQ(g.CommodWarnTick(1), c.deadline) << c.difficulty << " " << c.cocnt;
  }
}

TEST_F(CommodityAccountTest, AComputerPlayersAccountIsClosedAtOnceWithoutLetters) {
  g.IsComputer(2) = 1;
  PlayerAccountReview(g, 2, 1);
  EXPECT_EQ(CountFuturesPositions(g, 2), 0);  // closed
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_EQ(g.CommodWarnTick(2), 0);
}

TEST_F(CommodityAccountTest, AnotherHumanIsNotCheckedAndNoFuturesClearTheWarning) {
  PlayerAccountReview(g, 2, 1);  // Bo is human and not at the screen
  EXPECT_TRUE(hp.ui.Boxes().empty());
  // Without this record Ann has no position left, and the deadline set below is out of date and
  // must be dropped.
  g.FuturesLedger(1).clear();
  g.CommodWarnTick(1) = 700;
  PlayerAccountReview(g, 1, 1);
  EXPECT_EQ(g.CommodWarnTick(1), 0);
}

// ---- Knock-out ----

TEST_F(ReviewTest, APlayerWhoCannotPayIsOut) {
  // The seed picks the farewell: 2 gives the flight from creditors expected below.
  g.Seed = 2;
  g.Cash(P) = -5000;
  g.Loan(P) = 1000;
  g.TurnAtScreen = 1;
  g.TurnTrades = 2;
  Hold(P, 1, C, -10, 500);
  g.ShortMargin(P) = 500;
  g.OptionLedger(0) = "2";
  g.OptionLedger(1) = "401|1|1|5|50|6|2031|900";
  g.OptionLedger(2) = "401|2|2|5|50|6|2031|900";
  g.FuturesLedger(0) = "2";
  g.FuturesLedger(1) = "GOLD|1|5|1900";
  g.FuturesLedger(2) = "OIL|2|-3|85";
  // The tip and its merger belong to the player who leaves, so both must be cleared with him.
  g.TipPlayer = P;
  g.InsiderMerger = 402;
  g.SecCaseStage(P) = 4;
  g.RemarksSource = [](int32_t) -> const char* { return "sells apples downtown"; };
  hp.ui.AnswerBox("Bankruptcy Notice", Answer::kOk);
  PlayerAccountReview(g, P, 1);
  ExpectNoErrors();
  EXPECT_EQ(g.PendingNewsCorp, P);
  EXPECT_EQ(g.PendingNewsText, "ANN");
  EXPECT_TRUE(g.PendingNewsItem == 477 || g.PendingNewsItem == 478);
  EXPECT_EQ(g.HumorText, "sells apples downtown") << "the remark for the news item";
  EXPECT_TRUE(Posted("Ann unable to pay debts, flees from Sicilian creditors."));
  EXPECT_TRUE(Posted("Gilt & Fenn incurs loss on Ann's bad debt."));
  EXPECT_EQ(g.TickerText, "  .....ANN GOES BANKRUPT!   ");
  EXPECT_EQ(g.PlayerStatus(P), "...OUT...");
  EXPECT_EQ(g.CurPlayerName, "...OUT...");
  EXPECT_EQ(g.ST(P), 2);
  EXPECT_EQ(g.CorpSummary(P), "BKRUP");
  EXPECT_EQ(g.Cash(P), 0);
  EXPECT_EQ(g.Loan(P), 0);
  EXPECT_EQ(g.TurnTrades, 7);
  EXPECT_EQ(g.TurnAtScreen, 0);
  EXPECT_EQ(Box("Bankruptcy Notice").text, "Ann has run out of places to hide from creditors!");
  EXPECT_EQ(g.HoldCorp(1, P), 0);
  EXPECT_EQ(g.ShortMargin(P), 0);
  EXPECT_EQ(g.OptionLedger(1), "401|2|2|5|50|6|2031|900");  // Bo's, moved up
  EXPECT_EQ(g.OptionLedger(2), "");
  // The futures ledger closes its gap in the same way as the options: the other player's record
  // moves to slot 1 and the freed slot is emptied.
  EXPECT_EQ(g.FuturesLedger(1), "OIL|2|-3|85");
  EXPECT_EQ(g.FuturesLedger(2), "");
  EXPECT_EQ(g.SecCaseStage(P), -1);
  EXPECT_EQ(g.TipPlayer, 0);
  EXPECT_EQ(g.InsiderMerger, 0);
}

TEST_F(ReviewTest, EachBrokePlayerLeavesInHisOwnWay) {
  const char* const farewells[] = {"retires in utter disgrace", "seeks warmer climate in Brazil",
                                   "flees from Sicilian creditors", "leaves Wall Street in rags..."};
  // Seeds 0 to 3 select the four farewells in the order of the table. The last one ends in dots of
  // its own, so no full stop is added to it.
  for (int seed = 0; seed < 4; ++seed) {
    TradingWorld w;
    w.g.Seed = seed;
    w.g.IsComputer(2) = 1;
    w.g.Cash(2) = -100;
    PlayerAccountReview(w.g, 2, 1);
    EXPECT_TRUE(w.Headline(std::string("Bo unable to pay debts, ") + farewells[seed] +
                           (seed == 3 ? "" : ".")))
        << seed;
    EXPECT_EQ(w.g.PlayerStatus(2), "...OUT...");
    // The broker's loss is reported only when a loan is left unpaid, as in the test before, where
    // 1,000 was owed.
    EXPECT_FALSE(w.Posted("Gilt & Fenn incurs loss on Bo's bad debt")) << "no margin loan";
    EXPECT_EQ(w.g.CurPlayerName, "Ann");  // not the player at the screen
  }
}

TEST_F(ReviewTest, NegativeCashWithANetWorthLeftIsNoKnockOut) {
  g.IsComputer(2) = 1;
  g.Cash(2) = -100;
  g.LongBondFace(2) = 10;  // the broker sells one bond to cover it
  g.LongBondPrice = 100;
  // A deficit of 100 put Bo out in the test before, where he had nothing to sell. Here the bonds
  // keep his net worth positive, so he stays in.
  PlayerAccountReview(g, 2, 1);
  EXPECT_EQ(g.PlayerStatus(2), "Bo");
  EXPECT_EQ(g.LongBondFace(2), 9);
  EXPECT_GT(g.Cash(2), 0);
}

TEST_F(ReviewTest, NoReviewForAPlayerWhoIsOutOrNotSeated) {
  // A player marked as out, one beyond the players in the game, and two numbers outside the seats.
  const struct {
    int player;
    const char* status;
  } cases[] = {{2, "...OUT..."}, {3, "Cy"}, {0, "Bo"}, {11, "Bo"}};
  for (const auto& c : cases) {
    for (int mode : {0, 1}) {
      TradingWorld w;
      // In the fourth quarter Bo's income would be taxed and his deficit dealt with if a review
      // ran, so unchanged figures show that the call ended before doing anything.
      w.g.Quarter = 4;
      w.g.PL(2) = 10000;
      w.g.Cash(2) = -100;
      w.g.PlayerStatus(2) = c.status;
      if (c.player == 3) {
        w.SeatPlayer(3, "Cy");
        w.g.Cash(3) = -100;
      }
      PlayerAccountReview(w.g, c.player, mode);
      w.ExpectNoErrors();
      EXPECT_DOUBLE_EQ(w.g.Cash(2), -100) << c.player << " " << mode;
      EXPECT_DOUBLE_EQ(w.g.PL(2), 10000) << c.player << " " << mode;
      if (c.player == 3) {
        EXPECT_EQ(w.g.PlayerStatus(3), "Cy");
      }
    }
  }
}

}  // namespace
}  // namespace tess::testing::account_review_test
