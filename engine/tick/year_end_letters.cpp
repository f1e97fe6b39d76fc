// The broker's letters to the one human player left when the account has
// fallen below the minimum: a warning, then at the next quarter close either
// congratulations or the closure that ends the game.
#include <string>

#include "engine/tick/tick_steps.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "reports/charts.h"
#include "shell/calendar.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/strings.h"
#include "trading/desk_text.h"

namespace tess {
namespace {

// In U.S. dollars. Whatever is compared with NetWorth is first multiplied by ExchRate: at a rate
// of 1.5 the minimum is 15,000 in the game's currency.
constexpr double kMinimumUsd = 10000;
const std::string kCr = "\r";
const std::string kCr2 = "\r\r";

// The minimum as the letters write it, e.g. "$10,000".
std::string MinimumText(GameState& g) { return Amount(g, "* ####,", g.ExchRate * kMinimumUsd); }

void StopBox(GameState& g, const std::string& text, const std::string& caption) {
  g.ui().MessageBox({text, caption, platform::Buttons::kOk, platform::Icon::kStop});
}

// Only builds the letter. The caller decides whether it is shown, and the standing warning is kept
// in YearEndText, not here.
std::string WarningText(GameState& g) {
  std::string s = "WARNING OF IMMINENT ACCOUNT CLOSURE:" + kCr2 +
                  "Because the net value of your brokerage account has fallen below the account minimum of " +
                  MinimumText(g);
  // MinimumText gives the amount in the game's currency, so other currencies get the dollar figure
  // beside it.
  if (g.CurrencyCode != "USA") s += " ($10,000 U.S.)";
  s += ", your account with " + g.BrokerName +
       " will be closed (and this game ended) if your account value remains below the minimum at the "
       "end of the next calendar quarter. " +
       kCr2 +
       "As a responsible brokerage firm, we prefer not to deal with children or other incompetent "
       "investors with minuscule and constantly shrinking accounts, who are obviously incapable of "
       "making sound investment decisions." +
       kCr2;
  // A player whose CheatMark is above 5 does not get this paragraph.
  if (g.CheatMark(g.PLAYER) <= 5)
    s += "At " + g.BrokerName +
         ", we value your business, so please do whatever is necessary (including cheat or steal) to "
         "rectify this situation in the next three months, to comply with our 'Terms & Conditions' "
         "document you signed.";
  return s;
}

std::string RestoredText(GameState& g) {
  std::string s = "Dear Brokerage Customer:" + kCr2 +
                  "Congratulations. You have restored the value of your brokerage account with " +
                  g.BrokerName + " to or above the minimum of " + MinimumText(g) +
                  " that is required to keep your account open. The prior 'Warning of Imminent Account "
                  "Closure' regarding your account has now been removed since you are now in compliance "
                  "with our 'Terms & Conditions' customer agreement.";
  // The advice about the future is left out once the end year is reached.
  if (g.EndYear > g.Year)
    s += kCr2 + "Please endeavor to keep your account balance above the required minimum in the future.";
  return s;
}

// The share lost is chosen by sign, not computed: zero or less reads "100%", and a positive net
// worth, here still below the minimum, reads "over 90%".
std::string ClosureText(GameState& g, double net_worth) {
  const std::string lost = net_worth <= 0 ? "100%" : "over 90%";
  const std::string wish = g.Quarter == 1 ? "Happy New Year" : "Good luck out there";
  return "NOTICE OF ACCOUNT CLOSURE:" + kCr2 + "Dear brokerage account customer," + kCr2 +
         "You were mailed notice three months ago that if the net value of your account remained below " +
         MinimumText(g) +
         " at the end of this quarter, your brokerage account would be closed. Since you have failed to "
         "restore the account to the minimum net value required by the Customer Agreement you signed when "
         "you inherited this account (having lost " +
         lost +
         " of your original account value), we regret to inform you that we are hereby closing your "
         "account, forthwith." +
         kCr2 + "Sincerely, your friendly stockbrokers and advisers," + kCr2 + g.BrokerName + ", Inc." +
         kCr2 + "P.S. -- " + wish +
         ", and please don't sleep on our doorstep, or we will call the police." + kCr2 + kCr +
         "(GAME OVER!! CLICK ON 'OK' TO VIEW YOUR NET WORTH CHART AND EXIT GAME)";
}

// The prepaid estimated tax comes back to a warned player still below the
// minimum.
void EmergencyRefund(GameState& g, double minimum) {
  const int32_t p = g.PLAYER;
  // Nothing is paid at or above the minimum, nor when the prepaid amount is zero or negative.
  if (g.NetWorth >= minimum || g.TaxLossClaimed(p) <= 0) return;
  const double refund = static_cast<double>(g.TaxLossClaimed(p));
  g.Cash(p) += refund;
  // NetWorth rises with the cash because AnswerWarning tests it next without calling CorpInfoItems
  // again. With a minimum of 10,000 and a net worth of 7,000, a refund of 4,000 gives 11,000 and
  // saves the account, while one of 2,000 gives 9,000 and the account is closed.
  g.NetWorth += refund;
  // Zeroed so that the same prepaid tax cannot be paid out a second time.
  g.TaxLossClaimed(p) = 0;
  g.Headline = g.CurPlayerName + " obtains emergency refund of prepaid estimated tax!";
  std::string notice = g.Headline;
  ShowMesg(g, notice);
  AddNews(g, 0, 0);
}

// After the final letter: the net-worth chart, the closing picture, and the
// end of the main window.
void CloseAccount(GameState& g) {
  g.ui().ShowForm(g.hForm1, false);
  g.NoGame = "Y";
  // ChartWindow gets no entity among its arguments, so the player is set as the chart's subject
  // before the call.
  g.ChartEntity = g.PLAYER;
  ChartWindow(g, 0);
  // The folder travels as one argument, so blanks in it do no harm.
  g.plat->StartProgram("GLIMMER.EXE", {"SHR|" + g.PathSpec}, true);
  CloseAllPopups(g, 1);
  g.TurnTrades = 2;
  // The main form was only hidden above; it is ended last, after the chart, the picture and the
  // popups have been dealt with.
  g.ui().EndForm(g.hForm1, 0);
}

// The refund must come before the test, since it can lift the player back over the minimum. A net
// worth exactly at the minimum counts as restored.
void AnswerWarning(GameState& g, double minimum) {
  EmergencyRefund(g, minimum);
  if (g.NetWorth >= minimum) {
    StopBox(g, RestoredText(g), "IMPORTANT NOTICE FROM " + text::UCase(g.BrokerName));
    // Clearing the mark lets a later fall below the minimum start again with a warning instead of
    // going straight to closure.
    g.YearEndText.clear();
    return;
  }
  StopBox(g, ClosureText(g, g.NetWorth), "FINAL NOTICE TO ACCOUNT HOLDER");
  CloseAccount(g);
}

}  // namespace

// YearEndText carries the state from one call to the next: empty means no warning stands, "Y"
// means one does. A call either answers a standing warning or issues a new one, never both, so
// closure needs at least two calls.
void AccountLetters(GameState& g) {
  const double minimum = g.ExchRate * kMinimumUsd;
  // Run before any test so that NetWorth is the human player's; PlayerTurn makes the same call
  // before it reads NetWorth.
  CorpInfoItems(g, g.PLAYER);
  // Answered ahead of the exemptions below, so a warned player is judged even in the last quarter
  // or with a negative net worth.
  if (g.YearEndText == "Y") {
    AnswerWarning(g, minimum);
    return;
  }
  // Any mark other than "Y" or empty stops the letters altogether.
  if (!g.YearEndText.empty()) return;
  // No new warning from the fourth quarter of the year before EndYear: with an EndYear of 2000,
  // quarter 4 of 1999 is already exempt.
  const bool last_quarter = g.Quarter == 4 && g.Year >= g.EndYear - 1;
  if (last_quarter || g.NetWorth < 0 || g.NetWorth >= minimum) return;
  // Set whether or not the box is shown, so the next call gives its answer either way.
  g.YearEndText = "Y";
  const std::string letter = WarningText(g);
  // The single-screen edition keeps the warning standing without showing it.
  if (g.SingleScreen != 1) StopBox(g, letter, "WARNING NOTICE");
}

}  // namespace tess
