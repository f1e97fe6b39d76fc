/*
 * Lends to the player at the screen against the portfolio, takes repayments, and finances a
 * purchase that the cash does not cover. Borrowing and repaying first call CorpInfoItems, which
 * refreshes the figures they decide on, such as CreditAvail and TotalDebt; financing uses
 * CreditAvail as it finds it. A loan raises cash and debt by the same amount and a repayment
 * lowers both. Small surcharges on loans are matched by cut-offs that clear leftover fractions of
 * a cent, so the two sets of constants belong together.
 */
#include "trading/margin.h"

#include <cmath>
#include <string>

#include "core/trading_levels.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/play/main_refresh.h"
#include "shell/play/menu_state.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/desk_text.h"

namespace tess {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

bool Frozen(GameState& g, int32_t p) { return g.CheatMark(p) > 5 && g.CheatMark(p) < 100; }

std::string NoviceReason(GameState& g) {
  std::string t = "You are not eligible for buying on margin (which means borrowing from your "
                  "stock brokers, so you can gamble in the stock market with their money)." +
                  kCR + kCR +
                  "You have to increase the size of your account to twice the amount you started "
                  "with, to at least " +
                  Amount(g, "* ###,", g.ExchRate * LevelWorth(kMarginLevel));
  // The dollar figure is fixed text, while the amount before it is computed from LevelWorth; a
  // change of the margin level's worth needs both.
  if (g.CurrencyCode != "USA") t += " (equivalent to $200,000 U.S.)";
  return t + " in order to qualify for a margin account. At such time you will be allowed to borrow an "
             "amount equal to your net worth -- enough to get you in trouble, but not so much that you "
             "will be unable pay the margin loan (plus usurious interest) back to your brokers, the "
             "Wall Street discount brokerage firm of " +
         g.BrokerName + ".";
}

void ShowFrozenNotice(GameState& g) {
  Notice(g, "You are not eligible for buying on margin (which means borrowing from your stock brokers, in "
            "order to gamble in the stock market with their money)." +
                kCRLF + kCRLF +
                "Because you used one of the 'cheat' functions, your Trading Status has been frozen at tne "
                "Novice Level for the rest of this game, which means no margin trading, no short selling, "
                "and no trading of options or futures.");
}

// The reasons build on one another: the trading level gives the first text and long options add a
// paragraph, but a net worth of zero or less replaces everything written so far.
std::string DenialReason(GameState& g, int32_t p) {
  std::string r = g.TradingLevel(p) < kMarginLevel ? NoviceReason(g)
                                           : "You have no borrowing power (line of credit) at this time.";
  if (g.LongOptVal > 0)
    r += kCR + kCR +
         "Your long option holdings are not given any value as collateral for loan purposes, since "
         "options are very ephemeral assets that may easily lose all their value overnight. However, "
         "the value of your long options is taken into account for determining your credit rating and "
         "your Trading Status. ";
  if (g.NetWorth <= 0)
    r = g.Loan(p) > 0 ? "You are destitute, and already owe your broker a debt you cannot repay."
                      : "You are broke, and your broker does not lend to homeless people.";
  return r;
}

// A request without borrowing capacity is denied.
void DenyLoan(GameState& g, int32_t p) {
  // A freeze is given as the reason only below the margin level. A player at that level or above
  // gets the usual rejection.
  if (g.TradingLevel(p) < kMarginLevel && Frozen(g, p)) return ShowFrozenNotice(g);
  const std::string heading =
      g.TradingLevel(p) == 0 ? "MARGIN ACCOUNT APPLICATION IS REJECTED. " : "LOAN APPLICATION IS REJECTED. ";
  AskBox(g, heading + kCR + kCR + DenialReason(g, p), "BORROWING REQUEST DENIED!", Buttons::kOk, Icon::kStop);
}

// Borrowed cash would soon be swept back; false ends the request.
bool SweepSettled(GameState& g, int32_t p) {
  // The question is needless when the sweep is off. With negative cash it is skipped too, since
  // the loan then goes to fill a deficit.
  if (g.AutoSweep(p) != 1 || g.Cash(p) < 0) return true;
  const Answer a = AskBox(
      g,
      "There is no point in borrowing, as long as you have the 'AutoSweep' setting turned on, since cash "
      "you borrow will soon be automatically 'swept' to your margin account, to repay your debt." +
          kCR + kCR + "DO YOU WANT TO TURN OFF THE AUTOMATIC 'SWEEP' SETTING?",
      "Turn off 'Sweep' Setting?", Buttons::kYesNoCancel, Icon::kQuestion);
  // Cancel ends the request. Yes turns the sweep off and No leaves it on, and both go on to the
  // loan terms.
  if (a == Answer::kCancel) return false;
  if (a == Answer::kYes) {
    ToggleAutoSweep(g);
    Notice(g, "If you decide later to turn the 'Sweep' setting on again, just go to the 'Settings' menu and "
              "click on 'AutoSweep Cash to Margin Account?' item on that menu");
  } else {
    Notice(g, "OK, but the cash will be swept into the margin account to pay down the debt, very soon");
  }
  return true;
}

// The player reads the loan terms and agrees.
bool TermsAccepted(GameState& g) {
  // The two ways of stating each rule agree. With assets of 200 and a debt of 100, net worth is
  // 100, equal to the debt. With assets of 133.33 and the same debt it is 33.33, which is 25% of
  // the assets and a third of the debt.
  const std::string t =
      "If you borrow, you will pay interest at or above the Prime Rate charged by banks. The rate you will "
      "be charged will depend in part on your credit rating. Thus, the more you owe, as a percentage of your "
      "net worth, the lower your credit rating will be, and the higher the interest rate (above Prime) you "
      "will pay." +
      kCR + kCR + "You may borrow an amount up to 50% of your total assets." + kCR + kCR +
      "This means you can borrow until your margin debt is 100% of your net worth, generally. No repayment "
      "of the debt is required as long as you maintain net worth that is equal to at least 25% of your total "
      "assets, or equal to at least 1/3 of your debt, stated differently. (The value of long options you own "
      "is not counted as part of your assets or net worth, however.)" +
      kCR + kCR +
      "If your net worth falls below the required maintenance margin level, you will receive margin calls "
      "from your stockbroker, requiring you to liquidate assets to pay down the margin debt." +
      kCR + kCR + "Do you wish to borrow funds against your investment portfolio? [YES/NO]";
  return AskBox(g, t, "Loan Terms", Buttons::kYesNoCancel, Icon::kQuestion) == Answer::kYes;
}

// The amount, asked until it is within the capacity; 0, an empty answer or
// Cancel ends. A negative amount or one above the capacity is told and
// asked again.
double AskLoanAmount(GameState& g, int32_t p) {
  const std::string limit = Amount(g, "* ####,.00", g.CreditAvail);
  const std::string prompt = "You can borrow up to " + limit + (g.Loan(p) > 0 ? " more" : "") +
                             " from your broker." + kCR + kCR + "How much do you want to borrow?";
  const std::string takes = "Please enter an amount of up to " + limit + ", or 0 to borrow nothing.";
  for (;;) {
    const double x = AskTypedNumber(g, prompt, "Borrow on Line of Credit", limit, takes).value_or(0);
    // The half cent lets the player type the limit as displayed: a capacity of 1,234.567 appears
    // as 1,234.57, slightly more than there is, and must still be accepted.
    if (x >= 0 && x < g.CreditAvail + 0.005_sgl) return x;
    Notice(g, takes);
  }
}

void ConfirmLoan(GameState& g, int32_t p, double amount, double debt_before) {
  // Called again now that the debt is booked, so that the interest rate quoted below is read after
  // the new loan and not before it.
  CorpInfoItems(g, p);
  std::string t =
      "You have borrowed " + std::string(debt_before > 1 ? "another " : "") + Amount(g, "* #####,.00", amount) +
      " as margin debt, against your investment portfolio. No repayment of the debt is required, generally, "
      "as long as you maintain your portfolio net worth at or above 33 1/3% of your margin debt. (Long "
      "positions in options are not counted as part of your portfolio net worth for that purpose.)" +
      kCR + kCR +
      "Below the 33 1/3% maintenance margin level, you will receive margin calls from your stockbroker, "
      "requiring you to sell off assets to pay down the margin debt, if you are short of cash. ";
  if (g.TradingLevel(p) >= kShortLevel)
    t += "Funds may be transferred without notice to your short account or commodities account, or you may "
         "fail to satisfy short options margin requirements, any of which may also trigger margin calls, if "
         "you have a cash deficit and no more borrowing power.";
  t += kCR + kCR + "Your current rate of interest on your margin loan is: " + Num("###.00", g.LoanRate) +
       "%. This rate will vary from time to time, based on the Bank Prime Rate and your credit rating.";
  AskBox(g, "MARGIN LOAN APPROVED:" + kCR + kCR + t, "LOAN APPROVAL CONFIRMATION", Buttons::kOk, Icon::kNone);
  if (g.AutoSweep(p) == 1)
    Notice(g, "Note that as long as you have the AutoSweep setting turned on, any cash balance in your account "
              "will quickly be transferred to pay down your margin loan");
}

// Runs the request from refusal to confirmation. Cash and debt change only after the sweep
// question, the terms and the amount have been passed, so leaving at an earlier step costs
// nothing.
void Borrow(GameState& g, int32_t p) {
  UpdateAll(g);
  CorpInfoItems(g, p);
  if (g.CreditAvail == 0) return DenyLoan(g, p);
  if (!SweepSettled(g, p) || !TermsAccepted(g)) return;
  // Read before the loan is added, since ConfirmLoan words its text by the earlier debt.
  const double debt_before = g.Loan(p);
  double amount = AskLoanAmount(g, p);
  if (amount <= 0) return;
  // Added after the zero test, so that borrowing nothing stays nothing. Cash and loan both get the
  // extra half cent, which leaves net worth unchanged.
  amount += 0.005_sgl;
  g.Cash(p) += amount;
  g.Loan(p) += amount;
  UpdateAll(g);
  // A loan of up to about 5 gets a short answer in place of the full confirmation.
  if (amount <= 5) return Notice(g, "Done.");
  ConfirmLoan(g, p, amount, debt_before);
}

// For example, 12.34567 becomes 12.3457.
double FourDecimals(double x) { return text::RoundHalfEven(x * 10000) / 10000; }

// The amount of a repayment, within the cash and the debt; a negative one
// is told and asked again.
double AskRepayment(GameState& g, double debt, double cash) {
  const std::string debt_text = Amount(g, "* #####,.00", debt);
  // Offers the smaller of debt and cash, the most that can be repaid now.
  const std::string suggested = debt < cash ? debt_text : text::Trim(g.CurrencySym) + Num("* ####,.00", cash);
  const std::string prompt = g.CurPlayerName + " owes " + debt_text + " in margin debt: " +
                             "How much do you want to repay?" + kCR + kCR +
                             "(Your loan balance, or if less, your cash available for the repayment is:)";
  const std::string takes = "Please enter the amount to repay, or 0 to repay nothing.";
  for (;;) {
    double r = FourDecimals(AskTypedNumber(g, prompt, "Margin Debt Repayment", suggested, takes).value_or(0));
    if (r < 0) {
      Notice(g, takes);
      continue;
    }
    // Too large an amount is cut down without a message. With a debt of 500 and cash of 300,
    // typing 1,000 repays 300; with cash of 800 it repays 500.
    if (r > cash) r = cash;
    return r > debt ? debt : r;
  }
}

void Repay(GameState& g, int32_t p) {
  CorpInfoItems(g, p);
  // A negative TotalDebt counts as no debt.
  const double debt = g.TotalDebt < 0 ? 0 : g.TotalDebt;
  if (debt <= 0 || g.Cash(p) <= 0)
    return Notice(g, debt > 0 ? " You have no cash for repayment of your margin loan at this time."
                              : "You don't owe on any margin debt at this time.");
  const double r = AskRepayment(g, debt, FourDecimals(g.Cash(p)));
  if (r <= 0) return;
  Notice(g, "The loan repayment has been made, transferring funds from your cash account to your margin "
            "account....");
  g.Loan(p) -= r;
  // Clears what the half cent in Borrow leaves behind: a first loan of 100 is booked as 100.005,
  // and repaying 100 leaves 0.005, just under this cut-off.
  if (g.Loan(p) < 0.0052_sgl) g.Loan(p) = 0;
  g.Cash(p) -= r;
  // The cash was rounded to four decimals for the question, so the repayment can exceed the real
  // balance by a trace.
  if (g.Cash(p) < 0) g.Cash(p) = 0;
  UpdateAll(g);
}

// Financing a purchase: a negative cash balance is borrowed first, paid
// out by the lending bank. Returns the word the question then uses.
std::string ClearDeficit(GameState& g, int32_t p, double& need) {
  const double deficit = -g.Cash(p);
  // Nothing is done unless the credit covers the whole need and is larger than the deficit.
  if (deficit <= 0 || need > g.CreditAvail || g.CreditAvail <= deficit) return "";
  g.Loan(p) += deficit;
  if (g.BA(p) > 0) g.Cash(g.BA(p)) -= deficit;
  g.CreditAvail -= deficit;
  // The need passed in includes the deficit. With cash of -300, a need of 1,000 and credit of
  // 5,000, the loan grows by 300, credit falls to 4,700, the need to 700 and cash is set to 0.
  // Finance then borrows the remaining 700.
  need -= deficit;
  Notice(g, "Paying off (by borrowing) deficit of " + Amount(g, "* ###,.00", deficit) + " in cash account");
  g.Cash(p) = 0;
  return "more ";
}

// Returns 0 when there is nothing to finance or the player's ST is not 1, 6 when the money has
// been borrowed, and 7 when credit is short or the player does not agree.
int32_t Finance(GameState& g, int32_t p, double need) {
  if (g.ST(p) != 1 || need <= 0) return 0;
  const std::string more = ClearDeficit(g, p, need);
  // ClearDeficit lowers the need and the credit by the same amount, so a need that was covered
  // before it is still covered here.
  if (need > g.CreditAvail) {
    Notice(g, "You do not have a sufficient line of credit to borrow the funds needed to complete the "
              "transaction.");
    return 7;
  }
  // A need under 0.51 is borrowed without asking. An answer other than Yes stops the purchase, but
  // a deficit already cleared above stays borrowed.
  if (need >= 0.51_sgl) {
    const std::string t = "You will need to borrow " + more +
                          "against your portfolio to complete the transaction.... The amount of borrowing "
                          "needed is " +
                          text::Trim(g.CurrencySym) + Num("###############,.00", need) + "." + kCR + kCR +
                          "DO YOU WANT TO BORROW TO MAKE THE PURCHASE?" + kCR + kCR;
    if (AskBox(g, t, "Transaction Financing", Buttons::kYesNoCancel, Icon::kQuestion) != Answer::kYes) return 7;
  }
  g.Cash(p) += need + 0.01_sgl;
  g.Loan(p) += need + 0.01_sgl;
  // Drops the extra cent when the loan has just filled a hole: cash of -700 and a need of 700
  // leave 0.01, which becomes 0.
  if (g.Cash(p) > 0 && g.Cash(p) < 0.015_sgl) g.Cash(p) = 0;
  return 6;
}

}  // namespace

void BorrowOnMargin(GameState& g) {
  Trap(g, "BorrowOnMargin", [&] { Borrow(g, g.PLAYER); }, {}, [&] { return g.PLAYER; });
}

// The second argument is not used; the repayment is for the player at the screen.
void RepayMarginLoan(GameState& g, int32_t) {
  Trap(g, "RepayMarginLoan", [&] { Repay(g, g.PLAYER); }, {}, [&] { return g.PLAYER; });
}

// The result starts at 0, the same value as for nothing to finance, and changes only once Finance
// has returned.
int32_t TransactionFinancing(GameState& g, double amount) {
  int32_t result = 0;
  Trap(g, "TransactionFinancing", [&] { result = Finance(g, g.PLAYER, amount); }, {}, [&] { return g.PLAYER; });
  return result;
}

}  // namespace tess
