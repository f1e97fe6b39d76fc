/*
 * Sets player 1's cash, plays the tick that closes the quarter, and reads the letter, the flags
 * and the windows the close leaves behind. The account's state between quarters is YearEndText:
 * empty means no warning stands, "Y" means one was given. A close below the minimum turns empty
 * into "Y"; with "Y" already set, a close at or above the minimum clears it, and one still below
 * sets NoGame to "Y" and ends the game. Tests of the second stage therefore set "Y" by hand
 * instead of playing an earlier quarter, and answers to message boxes are registered before the
 * close that shows them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tick/big_loop.h"
#include "platform/ui.h"
#include "tests/engine/tick_fixture.h"

namespace tess::testing::account_letters_test {
namespace {

using platform::Answer;
using platform::Icon;

// One human player and two computer players in dollars; the quarter closes
// on the tick COCNT = 4.
class AccountLettersTest : public TickTest {
 protected:
  AccountLettersTest() {
    Seat(3);
    // The closed account's net-worth chart.
    hp.ui.OnEveryForm("FORM17", [](platform::headless::FormDriver& f) { f.Close(); });
    // Keeps the arguments of the latest run, so a test can compare them after the close; the list
    // stays empty as long as the program has not run.
    hp.processes.Register("glimmer", [this](const std::vector<std::string>& args) {
      glimmer_args = args;
      return 0;
    });
  }

  // The cash is the whole net worth here: a close with 9,000 shows 9,000.00 as the last value of
  // the net-worth chart. Quarter, year, currency and flags must be set before the call, as the
  // tick runs at once.
  void CloseWith(double net_worth) {
    g.Cash(1) = net_worth;
    TickAt(4);
  }

  // Needs at least one box shown, since back() of an empty list is undefined. Boxes pile up over
  // several closes in one test, so this is the newest.
  const platform::MessageBoxSpec& LastBox() const { return hp.ui.Boxes().back().box; }

  // The runs of the closing picture program.
  std::vector<platform::headless::StartedProgram> Glimmers() const {
    std::vector<platform::headless::StartedProgram> runs;
    for (const auto& p : hp.processes.Started())
      if (p.name == "glimmer") runs.push_back(p);
    return runs;
  }

  // The size is compared first because the unsigned subtraction would wrap round for a text
  // shorter than the tail.
  static bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  }

  std::vector<std::string> glimmer_args;
};

TEST_F(AccountLettersTest, WarningLetterBelowTheMinimum) {
  hp.ui.AnswerBox("WARNING NOTICE", Answer::kOk);
  CloseWith(9000);
  EXPECT_EQ(g.YearEndText, "Y");
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(LastBox().caption, "WARNING NOTICE");
  EXPECT_EQ(LastBox().icon, Icon::kStop);
  EXPECT_EQ(LastBox().text,
            "WARNING OF IMMINENT ACCOUNT CLOSURE:\r\rBecause the net value of your brokerage account has "
            "fallen below the account minimum of $10,000, your account with Brisco & Vane will be closed "
            "(and this game ended) if your account value remains below the minimum at the end of the next "
            "calendar quarter. \r\rAs a responsible brokerage firm, we prefer not to deal with children or "
            "other incompetent investors with minuscule and constantly shrinking accounts, who are obviously "
            "incapable of making sound investment decisions.\r\rAt Brisco & Vane, we value your business, so "
            "please do whatever is necessary (including cheat or steal) to rectify this situation in the "
            "next three months, to comply with our 'Terms & Conditions' document you signed.");
}

TEST_F(AccountLettersTest, WarningInAnotherCurrencyAndToACheater) {
  g.CurrencyCode = "EUR";
  g.CurrencySym = "E ";
  g.CurrencyUnit = " Euros";
  // The minimum is converted at this rate: 10,000 dollars * 0.9 = 9,000 Euros, so the 8,000 below
  // falls short of it.
  g.ExchRate = 0.9f;
  g.CheatMark(1) = 7;
  hp.ui.AnswerBox("WARNING NOTICE", Answer::kOk);
  CloseWith(8000);
  const std::string& text = LastBox().text;
  EXPECT_NE(text.find("account minimum of E9,000 Euros ($10,000 U.S.), your account"), std::string::npos)
      << text;
  // With the cheat mark set the letter stops here, without the closing paragraph that the plain
  // warning goes on to.
  EXPECT_TRUE(EndsWith(text, "investment decisions.\r\r")) << text;
}

TEST_F(AccountLettersTest, NoWarningAtOrAboveTheMinimumBelowZeroOrBeforeTheLastQuarter) {
  const struct {
    double net_worth;
    // 10,000 is exactly the minimum and counts as enough, and -1 is below zero. The third case is
    // below the minimum with money left, so only its date holds the warning back.
    int32_t quarter, year;
  } cases[] = {{10000, 1, 2030}, {-1, 1, 2030}, {9000, 3, 2032}};
  for (const auto& c : cases) {
    g.YearEndText.clear();
    g.Quarter = c.quarter;
    g.Year = c.year;
    CloseWith(c.net_worth);
    EXPECT_EQ(g.YearEndText, "") << c.net_worth << " " << c.quarter;
  }
  // One look after the loop covers all three closes, because the list of boxes is not emptied
  // between them.
  EXPECT_TRUE(hp.ui.Boxes().empty());
}

TEST_F(AccountLettersTest, SingleScreenEditionWarnsWithoutALetter) {
  g.SingleScreen = 1;
  // Hidden beforehand, so that the last check can tell whether the close brought it back.
  hp.ui.ShowForm(g.hForm1, false);
  CloseWith(9000);
  EXPECT_EQ(g.YearEndText, "Y");
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_FALSE(hp.ui.IsFormVisible(g.hForm1));  // nor is its main window shown by the close
}

TEST_F(AccountLettersTest, RestoredAccountGetsCongratulations) {
  g.YearEndText = "Y";
  hp.ui.AnswerBox("IMPORTANT NOTICE FROM BRISCO & VANE", Answer::kOk);
  CloseWith(12000);
  EXPECT_EQ(g.YearEndText, "");
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(LastBox().text,
            "Dear Brokerage Customer:\r\rCongratulations. You have restored the value of your brokerage "
            "account with Brisco & Vane to or above the minimum of $10,000 that is required to keep your "
            "account open. The prior 'Warning of Imminent Account Closure' regarding your account has now "
            "been removed since you are now in compliance with our 'Terms & Conditions' customer "
            "agreement.\r\rPlease endeavor to keep your account balance above the required minimum in the "
            "future.");
  EXPECT_EQ(g.NoGame, "N");
}

TEST_F(AccountLettersTest, EmergencyRefundOfPrepaidTaxCanSaveTheAccount) {
  g.YearEndText = "Y";
  // The refund is paid before the account is judged: 9,000 + 2,000 = 11,000, which is above
  // 10,000, so the warning is lifted. The claim drops to zero with it and cannot be paid out
  // again.
  g.TaxLossClaimed(1) = 2000;
  hp.ui.AnswerBox("IMPORTANT NOTICE", Answer::kOk);
  CloseWith(9000);
  EXPECT_EQ(g.Cash(1), 11000);
  EXPECT_EQ(g.TaxLossClaimed(1), 0);
  ASSERT_FALSE(hp.processes.Notices().empty());
  EXPECT_EQ(hp.processes.Notices().back(), "Player1 obtains emergency refund of prepaid estimated tax!");
  EXPECT_EQ(g.YearEndText, "");
}

TEST_F(AccountLettersTest, AccountStillBelowIsClosedAndTheGameEnds) {
  g.YearEndText = "Y";
  g.Quarter = 2;
  g.InsiderMerger = 500;  // a tip without a holder, which the insider step clears
  hp.ui.AnswerBox("FINAL NOTICE TO ACCOUNT HOLDER", Answer::kOk);
  std::string chart_label;
  // Caption and label are read before the form closes, and kept in a local variable for the checks
  // after the tick.
  hp.ui.OnForm("FORM17", [&chart_label](platform::headless::FormDriver& f) {
    chart_label = f.Caption() + " / " + f.Text(521);
    f.Close();
  });
  CloseWith(9000);
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  const std::string& text = LastBox().text;
  EXPECT_EQ(LastBox().icon, Icon::kStop);
  // A search from position 0 backwards can match only at the very start, so a result of 0 means
  // the letter begins with these words.
  EXPECT_EQ(text.rfind("NOTICE OF ACCOUNT CLOSURE:\r\rDear brokerage account customer,\r\rYou were mailed", 0),
            0u);
  EXPECT_NE(text.find("remained below $10,000 at the end of this quarter"), std::string::npos);
  EXPECT_NE(text.find("(having lost over 90% of your original account value)"), std::string::npos);
  EXPECT_NE(text.find("\r\rBrisco & Vane, Inc.\r\rP.S. -- Good luck out there, and please"), std::string::npos);
  EXPECT_TRUE(EndsWith(
      text, "the police.\r\r\r(GAME OVER!! CLICK ON 'OK' TO VIEW YOUR NET WORTH CHART AND EXIT GAME)"));
  EXPECT_EQ(g.NoGame, "Y");
  // The net-worth chart of the closed account, after the game is over.
  EXPECT_EQ(chart_label, "Monthly Net Worth Chart for " + g.CorpName(1) + " / Last: 9,000.00");
  ASSERT_EQ(Glimmers().size(), 1u);
  EXPECT_TRUE(Glimmers()[0].wait);
  EXPECT_EQ(glimmer_args, std::vector<std::string>{"SHR|" + g.PathSpec});
  EXPECT_EQ(g.TurnTrades, 2);
  EXPECT_FALSE(hp.ui.IsOpen(g.hForm1));
  EXPECT_EQ(g.InsiderMerger, 0);  // the close goes on after the letter
}

TEST_F(AccountLettersTest, ClosureWordingForTheNewYearAndAnEmptyAccount) {
  // The quarter picks the wish: the fourth closes the year. The net worth picks the loss: 9,000
  // leaves something, while 0 and -50 both read as 100%. Below zero stops a first warning but not
  // a closure once warned.
  const struct {
    int32_t quarter;
    double net_worth;
    const char* wish;
    const char* lost;
  } cases[] = {{4, 9000, "Happy New Year", "over 90%"}, {2, 0, "Good luck out there", "100%"},
               {2, -50, "Good luck out there", "100%"}};
  for (const auto& c : cases) {
    // The pass before ended the game, so both flags are put back for the next closure.
    g.YearEndText = "Y";
    g.NoGame = "N";
    g.Quarter = c.quarter;
    hp.ui.AnswerBox("FINAL NOTICE", Answer::kOk);
    CloseWith(c.net_worth);
    const std::string& text = LastBox().text;
    EXPECT_NE(text.find(std::string("P.S. -- ") + c.wish + ", and"), std::string::npos) << c.quarter;
    EXPECT_NE(text.find(std::string("(having lost ") + c.lost + " of"), std::string::npos) << c.net_worth;
    EXPECT_EQ(g.NoGame, "Y");
  }
}

TEST_F(AccountLettersTest, MissingGlimmerStillEndsTheGame) {
  // The closing picture is optional: without its program the game must still be marked as over and
  // the main window closed.
  hp.processes.Unregister("glimmer");
  g.YearEndText = "Y";
  hp.ui.AnswerBox("FINAL NOTICE", Answer::kOk);
  CloseWith(9000);
  EXPECT_EQ(g.NoGame, "Y");
  EXPECT_EQ(g.TurnTrades, 2);
  EXPECT_FALSE(hp.ui.IsOpen(g.hForm1));
}

TEST_F(AccountLettersTest, TwoHumansGetNoLetters) {
  Seat(3, 2);
  g.YearEndText = "Y";
  CloseWith(100);
  EXPECT_TRUE(hp.ui.Boxes().empty());
  // 100 is far below the minimum, so with one human this flag would bring the closure. Finding it
  // still "Y", with the game running, shows that the account was neither restored nor closed.
  EXPECT_EQ(g.YearEndText, "Y");
  EXPECT_EQ(g.NoGame, "N");
}

}  // namespace
}  // namespace tess::testing::account_letters_test
