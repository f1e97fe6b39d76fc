/*
 * Exercises borrowing against a portfolio: the loan a stock purchase needs when cash runs short,
 * the loan a player asks for, and its repayment. Purchases run through FrontTradeStock, while
 * TransactionFinancing, BorrowOnMargin and RepayMarginLoan are also called directly. All of them
 * move money between g.Cash and g.Loan of the player, so most tests check both balances along with
 * the dialogs and notices. Answers are queued before the call and used in order, and tests that
 * loop over cases build a new TradingWorld for each, so that no loan or notice carries over.
 */
#include "trading/margin.h"

#include <string>
#include <vector>

#include "platform/ui.h"
#include "support/typed_answers.h"
#include "tests/trading/desk_fixture.h"
#include "text/single.h"
#include "trading/stock_desk.h"

namespace tess::testing::margin_test {
namespace {

// A player with margin privileges whose 1,000 shares of company 402 (worth
// 50,000) back a line of credit.
class MarginTest : public DeskTest {
 protected:
  static constexpr int kOther = 402;
  MarginTest() {
    g.TradingLevel(P) = 200;
    Company(kOther, "Other Co", "OTH");
    // Takes the player's first holding slot, so stock bought in the tests below lands in slot 2.
    Hold(P, 1, kOther, 1000, 50000);
    g.Cash(P) = 1000;
  }
};

// 100 shares at 50.05 plus the 10.00 commission cost 5,015, which is 4,015 more than the cash.
TEST_F(MarginTest, PurchaseBeyondTheCashIsFinancedAfterAsking) {
  ScriptPurchase("100");
  hp.ui.AnswerBox("Transaction Financing", Answer::kYes);
  FrontTradeStock(g, 1, 0);
  ExpectNoErrors();
  const auto& b = Box("Transaction Financing");
  EXPECT_EQ(b.text,
            "You will need to borrow against your portfolio to complete the transaction.... The amount of "
            "borrowing needed is $4,015.00.\r\rDO YOU WANT TO BORROW TO MAKE THE PURCHASE?\r\r");
  EXPECT_EQ(b.buttons, platform::Buttons::kYesNoCancel);
  // The loan is a cent more than the amount named in the question, and that cent is what remains
  // in cash: 1,000 + 4,015.01 - 5,015 = 0.01.
  EXPECT_NEAR(g.Loan(P), 4015.01, 1e-9);
  EXPECT_NEAR(g.Cash(P), 0.01, 1e-9);
  EXPECT_EQ(g.HoldShares(2, P), 100);
  EXPECT_TRUE(Has(Box("STOCK TRADE CONFIRMATION").text, "You have made a margin purchase of 100 shares of Acme"));
}

// Refusing the loan drops the whole purchase: it is not cut down to what the cash would buy, and
// it does not count as a trade of the turn.
TEST_F(MarginTest, DecliningTheLoanBooksNothing) {
  ScriptPurchase("100");
  hp.ui.AnswerBox("Transaction Financing", Answer::kNo);
  FrontTradeStock(g, 1, 0);
  EXPECT_DOUBLE_EQ(g.Cash(P), 1000);
  EXPECT_DOUBLE_EQ(g.Loan(P), 0);
  EXPECT_EQ(g.HoldCorp(2, P), 0);
  EXPECT_EQ(g.TurnTrades, 0);
  EXPECT_FALSE(Shown("STOCK TRADE CONFIRMATION"));
}

// A shortfall of 0.30 is too small to ask about, yet the trade is still booked and confirmed as a
// margin purchase.
TEST_F(MarginTest, TinyShortfallIsBorrowedWithoutAsking) {
  g.Cash(P) = 5014.70;
  ScriptPurchase("100");
  FrontTradeStock(g, 1, 0);
  EXPECT_FALSE(Shown("Transaction Financing"));
  // 0.30 * 0.99 + 0.01 is about 0.307, just over the shortfall, so the cash ends near 0.007 and
  // not below 0.
  const double loan = 0.30 * 0.99_sgl + 0.01_sgl;  // 99 % of the shortfall and a cent
  EXPECT_NEAR(g.Loan(P), loan, 1e-9);
  EXPECT_NEAR(g.Cash(P), 5014.70 + loan - 5015, 1e-9);
  EXPECT_TRUE(Has(Box("STOCK TRADE CONFIRMATION").text, "made a margin purchase of"));
}

// The cash is half a cent short of 5,015. That gap is tolerated, and the confirmation uses the
// wording of an ordinary purchase.
TEST_F(MarginTest, CashWithinACentNeedsNoLoan) {
  g.Cash(P) = 5014.995;
  ScriptPurchase("100");
  FrontTradeStock(g, 1, 0);
  EXPECT_DOUBLE_EQ(g.Loan(P), 0);
  EXPECT_TRUE(Has(Box("STOCK TRADE CONFIRMATION").text, "You have purchased 100 shares"));
}

TEST_F(MarginTest, NegativeCashIsBorrowedFirstFromTheLendingBank) {
  g.Cash(P) = -1000;
  ScriptPurchase("100");
  hp.ui.AnswerBox("Transaction Financing", Answer::kYes);
  FrontTradeStock(g, 1, 0);
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices()[0], "Paying off (by borrowing) deficit of $1,000.00 in cash account");
  EXPECT_TRUE(Has(Box("Transaction Financing").text,
                  "You will need to borrow more against your portfolio to complete the transaction.... The amount "
                  "of borrowing needed is $5,015.00."));
  EXPECT_DOUBLE_EQ(g.Cash(kBank), 4000);
  EXPECT_NEAR(g.Loan(P), 6015.01, 1e-9);
  EXPECT_NEAR(g.Cash(P), 0.01, 1e-9);
}

// The result codes a caller has to tell apart are 6 when the money was borrowed, 7 when the credit
// is too small, and 0 when nothing was done because the amount is not above 0 or the player is
// inactive.
TEST_F(MarginTest, FinancingResults) {
  struct Case {
    const char* what;
    double cash, credit, amount;
    int status;
    int32_t result;
    double loan;
  };
  // In the deficit row the amount includes the negative cash: 300 of the 300.4 clears it, the
  // remaining 0.4 is below the limit for asking and is borrowed as 0.41, so the loan is 300.41.
  const Case cases[] = {
      {"not above 0", 100, 1000, 0, 1, 0, 0},
      {"inactive player", 100, 1000, 500, 2, 0, 0},
      {"credit short", 100, 400, 500, 1, 7, 0},
      {"deficit cleared first", -300, 500, 300.4, 1, 6, 300.41},
      {"below 0.51, no question", 100, 1000, 0.5, 1, 6, 0.51},
  };
  for (const Case& c : cases) {
    TradingWorld t;
    t.g.Cash(P) = c.cash;
    t.g.ST(P) = c.status;
    // The credit limit is set by hand, since TransactionFinancing is called here without the desk
    // code that normally runs before it.
    t.g.CreditAvail = c.credit;
    EXPECT_EQ(TransactionFinancing(t.g, c.amount), c.result) << c.what;
    EXPECT_NEAR(t.g.Loan(P), c.loan, 1e-9) << c.what;
    // No row reaches the question: each is refused, has nothing to do, or needs too little to ask
    // about.
    EXPECT_TRUE(t.hp.ui.Boxes().empty()) << c.what;
    if (c.result == 7) {
      EXPECT_EQ(t.Notices().back(),
                "You do not have a sufficient line of credit to borrow the funds needed to complete the "
                "transaction.")
          << c.what;
    }
  }
}

// A denied request must leave the loan as it was. Which refusal appears depends on the trading
// level, the cheat mark and the net worth.
TEST_F(MarginTest, BorrowingRequestsDenied) {
  struct Case {
    const char* what;
    int32_t level;
    int cheat;
    double cash, loan;
    const char* currency;
    const char* heading;  // empty: told through a notice instead
    const char* part;
  };
  // The net worth behind the last two rows counts the 50,000 of stock: 30,000 + 50,000 - 60,000 =
  // 20,000 is less than the debt, while -60,000 + 50,000 - 5,000 = -15,000 is below 0 and gets the
  // harsher text.
  const Case cases[] = {
      {"novice", 0, 0, 1000, 0, "USA", "MARGIN ACCOUNT APPLICATION IS REJECTED. \r\r",
       "to at least $200,000 in order to qualify for a margin account."},
      {"novice abroad", 0, 0, 1000, 0, "EUR", "MARGIN ACCOUNT APPLICATION IS REJECTED. \r\r",
       "to at least €180,000 Euros (equivalent to $200,000 U.S.) in order to qualify"},
      {"frozen by a cheat", 0, 7, 1000, 0, "USA", "", "frozen at tne Novice Level for the rest of this game"},
      {"debt above the net worth", 200, 0, 30000, 60000, "USA", "LOAN APPLICATION IS REJECTED. \r\r",
       "You have no borrowing power (line of credit) at this time."},
      {"destitute", 200, 0, -60000, 5000, "USA", "LOAN APPLICATION IS REJECTED. \r\r",
       "You are destitute, and already owe your broker a debt you cannot repay."},
  };
  for (const Case& c : cases) {
    TradingWorld t;
    t.Company(kOther, "Other Co", "OTH");
    t.Hold(P, 1, kOther, 1000, 50000);
    t.g.TradingLevel(P) = c.level;
    t.g.CheatMark(P) = c.cheat;
    t.g.Cash(P) = c.cash;
    t.g.Loan(P) = c.loan;
    if (std::string(c.currency) == "EUR") {
      t.g.CurrencyCode = "EUR", t.g.CurrencySym = "€", t.g.CurrencyUnit = " Euros";
      // Turns the 200,000 dollar requirement into the 180,000 Euros the message names.
      t.g.ExchRate = 0.9f;
    }
    t.hp.ui.AnswerBox("BORROWING REQUEST DENIED!", Answer::kOk);
    BorrowOnMargin(t.g);
    t.ExpectNoErrors();
    // An empty heading marks the row that is refused through a notice, so there is no box to look
    // up and the checks after this block are skipped.
    if (*c.heading == 0) {
      EXPECT_FALSE(t.Shown("BORROWING REQUEST DENIED!")) << c.what;
      ASSERT_EQ(t.Notices().size(), 1u) << c.what;
      EXPECT_TRUE(Has(t.Notices()[0], c.part)) << c.what;
      continue;
    }
    const auto& b = t.Box("BORROWING REQUEST DENIED!");
    // A search from position 0 that must also match at 0 tests that the text starts with the
    // heading.
    EXPECT_EQ(b.text.rfind(c.heading, 0), 0u) << c.what << ": " << b.text;
    EXPECT_TRUE(Has(b.text, c.part)) << c.what << ": " << b.text;
    EXPECT_EQ(b.icon, platform::Icon::kStop);
    EXPECT_DOUBLE_EQ(t.g.Loan(P), c.loan) << c.what;
  }
}

// The limit is the net worth less the debt, here 100,000 in cash plus 50,000 in stock. It is also
// the amount the input box offers.
TEST_F(MarginTest, SmallLoanEndsWithDone) {
  g.Cash(P) = 100000;
  hp.ui.AnswerBox("Loan Terms", Answer::kYes);
  hp.ui.AnswerInput("Borrow on Line of Credit", "$4.99");
  BorrowOnMargin(g);
  EXPECT_EQ(hp.ui.Inputs()[0].default_text, "$150,000.00");
  EXPECT_EQ(hp.ui.Inputs()[0].prompt,
            "You can borrow up to $150,000.00 from your broker.\r\rHow much do you want to borrow?");
  // Borrowing adds half a cent to the amount typed, so 4.99 becomes 4.995 in both the loan and the
  // cash.
  EXPECT_NEAR(g.Loan(P), 4.995, 1e-9);
  EXPECT_NEAR(g.Cash(P), 100004.995, 1e-9);
  ASSERT_EQ(Notices().size(), 1u);
  // A loan this small gets a one-word notice in place of the approval letter.
  EXPECT_EQ(Notices()[0], "Done.");
  EXPECT_FALSE(Shown("LOAN APPROVAL CONFIRMATION"));
}

// With 10 already owed the net worth is 1,000 + 50,000 - 10 = 50,990, and taking off the debt
// leaves 50,980 to borrow.
TEST_F(MarginTest, LoanWithinTheLimitIsApproved) {
  g.Loan(P) = 10;
  g.TradingLevel(P) = 300;
  hp.ui.AnswerBox("Loan Terms", Answer::kYes);
  // More than the 50,980 left, or a negative amount: told and asked again.
  hp.ui.AnswerInput("Borrow on Line of Credit", "50,980.01");
  hp.ui.AnswerInput("Borrow on Line of Credit", "-3");
  hp.ui.AnswerInput("Borrow on Line of Credit", "1,000");
  hp.ui.AnswerBox("LOAN APPROVAL CONFIRMATION", Answer::kOk);
  BorrowOnMargin(g);
  ASSERT_EQ(hp.ui.Inputs().size(), 3u);
  const std::string takes = "Please enter an amount of up to $50,980.00, or 0 to borrow nothing.";
  // Must stop the test when it fails, because the next check reads the first two notices.
  ASSERT_GE(Notices().size(), 2u);
  EXPECT_EQ(std::vector<std::string>(Notices().begin(), Notices().begin() + 2),
            (std::vector<std::string>{takes, takes}));
  EXPECT_TRUE(Has(hp.ui.Inputs()[0].prompt, "You can borrow up to $50,980.00 more from your broker."));
  EXPECT_NEAR(g.Loan(P), 1010 + 0.005_sgl, 1e-9);
  // The added half cent is the single-precision 0.005, a hair under half a
  // cent: the letter names the amount typed.
  const auto& b = Box("LOAN APPROVAL CONFIRMATION");
  // The word "another" appears because the player already owed 10 before this loan.
  EXPECT_EQ(b.text.rfind("MARGIN LOAN APPROVED:\r\rYou have borrowed another $1,000.00 as margin debt, ", 0), 0u)
      << b.text;
  EXPECT_TRUE(Has(b.text, "Funds may be transferred without notice to your short account"));
  EXPECT_TRUE(Has(b.text, "Your current rate of interest on your margin loan is: "));
  EXPECT_EQ(b.icon, platform::Icon::kNone);
}

// An amount that is no number, or none an amount can be, is told with what
// the box takes and asked again; the amount typed next is borrowed.
TEST(MarginAnswers, ALoanThatIsNoNumberIsToldAndAskedAgain) {
  // Each row supplies an answer and the complaint it should bring. A row with an empty complaint
  // scripts only the good answer, so the box opens once instead of twice.
  for (const UnreadableAnswer& row : AnswerRows("1,000")) {
    SCOPED_TRACE(row.typed);
    TradingWorld t;
    t.Company(402, "Other Co", "OTH");
    t.Hold(P, 1, 402, 1000, 50000);
    t.g.Cash(P) = 100000;
    t.g.TradingLevel(P) = 200;
    t.hp.ui.AnswerBox("Loan Terms", Answer::kYes);
    if (*row.told) t.hp.ui.AnswerInput("Borrow on Line of Credit", row.typed);
    t.hp.ui.AnswerInput("Borrow on Line of Credit", "1,000");
    t.hp.ui.AnswerBox("LOAN APPROVAL CONFIRMATION", Answer::kOk);
    BorrowOnMargin(t.g);
    EXPECT_NEAR(t.g.Loan(P), 1000 + 0.005_sgl, 1e-9);
    EXPECT_NEAR(t.g.Cash(P), 101000 + 0.005_sgl, 1e-9);
    EXPECT_EQ(t.hp.ui.Inputs().size(), *row.told ? 2u : 1u);
    EXPECT_EQ(t.Notices(), ToldFor(row, "Please enter an amount of up to $150,000.00, or 0 to borrow nothing."));
    // Nothing left in the script proves that the bad answer and the good one were both used.
    EXPECT_TRUE(t.hp.ui.UnusedScript().empty());
    t.ExpectNoErrors();
  }
}

// The amount the box offers carries the game's currency sign, and taking
// the offer borrows it.
TEST_F(MarginTest, TheOfferedAmountWithItsCurrencySignIsBorrowed) {
  // The sign carries a trailing space that the offered text drops, so the reader has to accept the
  // sign without it.
  g.CurrencySym = "NZ$ ";
  g.Cash(P) = 100000;
  hp.ui.AnswerBox("Loan Terms", Answer::kYes);
  hp.ui.AnswerInput("Borrow on Line of Credit", "NZ$150,000.00");
  hp.ui.AnswerBox("LOAN APPROVAL CONFIRMATION", Answer::kOk);
  BorrowOnMargin(g);
  EXPECT_EQ(hp.ui.Inputs().at(0).default_text, "NZ$150,000.00");
  EXPECT_EQ(hp.ui.Inputs().size(), 1u);
  // Borrowing exactly the limit is allowed; the half cent added on top does not count against it.
  EXPECT_NEAR(g.Loan(P), 150000 + 0.005_sgl, 1e-6);
  EXPECT_TRUE(Notices().empty());
}

// While the sweep setting is on, the player is first asked about turning it off. Yes clears it and
// goes on, No keeps it and goes on, and Cancel gives up the loan request before its terms are
// shown.
TEST_F(MarginTest, SweepSettingQuestionComesFirst) {
  struct Case {
    Answer answer;
    bool asked_terms;
    int sweep_after;
  };
  for (const Case c : {Case{Answer::kCancel, false, 1}, Case{Answer::kNo, true, 1}, Case{Answer::kYes, true, 0}}) {
    TradingWorld t;
    t.Company(kOther, "Other Co", "OTH");
    t.Hold(P, 1, kOther, 1000, 50000);
    t.g.TradingLevel(P) = 200;
    t.g.AutoSweep(P) = t.g.AutoSweepSetting = 1;
    t.hp.ui.AnswerBox("Turn off 'Sweep' Setting?", c.answer);
    t.hp.ui.AnswerBox("Sweep Cash to Margin Account Setting Changed", Answer::kOk);
    // Declining the terms keeps the loan at 0 in each case, so the cases differ only in the sweep
    // setting and the dialogs reached.
    t.hp.ui.AnswerBox("Loan Terms", Answer::kNo);
    BorrowOnMargin(t.g);
    EXPECT_EQ(t.Shown("Loan Terms"), c.asked_terms);
    EXPECT_EQ(t.g.AutoSweep(P), c.sweep_after);
    EXPECT_DOUBLE_EQ(t.g.Loan(P), 0);
    if (c.answer != Answer::kCancel) {
      EXPECT_EQ(t.Notices().size(), 1u);
    }
  }
}

// The amount repaid is capped by both the cash and the debt, so too large an answer is cut down
// and not refused.
TEST_F(MarginTest, RepaymentIsTheSmallerOfCashDebtAndAnswer) {
  struct Case {
    const char* what;
    double cash, loan;
    const char* answer;
    double cash_after, loan_after;
  };
  // In the third row 100 repaid on 100.004 leaves 0.004, which is written off: the loan becomes 0
  // but the cash falls by 100 only. The fourth row shows that spaces inside a number are ignored,
  // "$ 1 00" being read as 100.
  const Case cases[] = {
      {"more than the cash", 300, 500, "1000", 0, 200},
      {"more than the debt", 1000, 100.004, "$200", 1000 - 100.004, 0},
      {"a rest below half a cent is cleared", 1000, 100.004, "100", 900, 0},
      {"part of it", 1000, 500, "$ 1 00", 900, 400},
      {"nothing", 1000, 500, "", 1000, 500},
  };
  for (const Case& c : cases) {
    TradingWorld t;
    t.g.Cash(P) = c.cash;
    t.g.Loan(P) = c.loan;
    t.g.TradingLevel(P) = 200;
    t.hp.ui.AnswerInput("Margin Debt Repayment", "-5");  // negative: told and asked again
    t.hp.ui.AnswerInput("Margin Debt Repayment", c.answer);
    RepayMarginLoan(t.g, 1);
    EXPECT_EQ(t.hp.ui.Inputs().size(), 2u) << c.what;
    EXPECT_NEAR(t.g.Cash(P), c.cash_after, 1e-9) << c.what;
    EXPECT_NEAR(t.g.Loan(P), c.loan_after, 1e-9) << c.what;
    // A second notice, after the one for the negative answer, is due only when something was paid.
    const bool repaid = c.loan_after != c.loan;
    ASSERT_EQ(t.Notices().size(), repaid ? 2u : 1u) << c.what;
    EXPECT_EQ(t.Notices()[0], "Please enter the amount to repay, or 0 to repay nothing.") << c.what;
  }
  TradingWorld t;
  t.g.Cash(P) = 300;
  t.g.Loan(P) = 500;
  // An empty answer repays nothing; it does not stand for the 300 offered, which is the smaller of
  // the cash and the debt.
  t.hp.ui.AnswerInput("Margin Debt Repayment", "");
  RepayMarginLoan(t.g, 1);
  EXPECT_EQ(t.hp.ui.Inputs()[0].default_text, "$300.00");
  EXPECT_EQ(t.hp.ui.Inputs()[0].prompt,
            "Ann owes $500.00 in margin debt: How much do you want to repay?\r\r(Your loan balance, or if less, "
            "your cash available for the repayment is:)");
}

// An amount that is no number, or none an amount can be, is told with what
// the box takes and asked again; the amount typed next is repaid.
TEST(MarginAnswers, ARepaymentThatIsNoNumberIsToldAndAskedAgain) {
  // The same scheme as for loans: an unreadable answer must cost nothing, and only the good one
  // that follows is paid.
  for (const UnreadableAnswer& row : AnswerRows("$100")) {
    SCOPED_TRACE(row.typed);
    TradingWorld t;
    t.g.Cash(P) = 1000;
    t.g.Loan(P) = 500;
    t.g.TradingLevel(P) = 200;
    if (*row.told) t.hp.ui.AnswerInput("Margin Debt Repayment", row.typed);
    t.hp.ui.AnswerInput("Margin Debt Repayment", "$100");
    RepayMarginLoan(t.g, 1);
    EXPECT_NEAR(t.g.Cash(P), 900, 1e-9);
    // Unlike borrowing, repayment adds no half cent: exactly 100 leaves both the cash and the
    // loan.
    EXPECT_NEAR(t.g.Loan(P), 400, 1e-9);
    EXPECT_EQ(t.hp.ui.Inputs().size(), *row.told ? 2u : 1u);
    std::vector<std::string> told = ToldFor(row, "Please enter the amount to repay, or 0 to repay nothing.");
    // The confirmation comes last, after any complaint about the first answer.
    told.push_back("The loan repayment has been made, transferring funds from your cash account to your margin "
                   "account....");
    EXPECT_EQ(t.Notices(), told);
    t.ExpectNoErrors();
  }
}

// Without a debt, or without cash to pay it, the player is told why and no amount is asked for.
// Each case lacks just one of the two, so the notice shows which check stopped it.
TEST_F(MarginTest, NothingToRepay) {
  struct Case {
    double cash, loan;
    const char* notice;
  };
  for (const Case c : {Case{1000, 0, "You don't owe on any margin debt at this time."},
                       Case{0, 500, " You have no cash for repayment of your margin loan at this time."}}) {
    TradingWorld t;
    t.g.Cash(P) = c.cash;
    t.g.Loan(P) = c.loan;
    RepayMarginLoan(t.g, 1);
    ASSERT_EQ(t.Notices().size(), 1u);
    EXPECT_EQ(t.Notices()[0], c.notice);
    EXPECT_TRUE(t.hp.ui.Inputs().empty());
  }
}

}  // namespace
}  // namespace tess::testing::margin_test
