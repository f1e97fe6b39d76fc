// The cheat menu FORM21: add (or remove) cash once per game, or buy inside
// information, at the price of the game's honour.
#include "trading/cheat_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/trading_levels.h"
#include "platform/ui.h"
#include "setup/save_ranges.h"
#include "shell/calendar.h"
#include "shell/messages.h"
#include "shell/play/main_refresh.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/insider_common.h"
#include "trading/insider_tips.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::EventKind;
using platform::FormHandle;

enum : int {
  kGoButton = 1,
  kHeading = 1000,
  kMergerOption = 1005,
  kEarningsOption = 1010,
  kCashOption = 1015,
};

// The choice each option button stands for.
int32_t Choice(int id) {
  switch (id) {
    case kCashOption: return 1;
    case kMergerOption: return 2;
    case kEarningsOption: return 3;
    default: return 0;
  }
}

// Another player's tip keeps both tip options shut, unless the informant is
// gone for this player anyway.
bool TipsTaken(GameState& g) { return g.TipPlayer > 0 && g.SecCaseStage(g.PLAYER) != -1; }

std::string MergerOptionText(GameState& g) {
  if (g.PLAYER == g.TipPlayer && MergerTipActive(g)) return "Seek Updated Information on " + g.Sym(g.InsiderMerger) + " Merger";
  if (TipsTaken(g)) return "No Inside Info on Mergers Available Now";
  return "Obtain Inside Information -- Upcoming Merger";
}

std::string EarningsOptionText(GameState& g) {
  if (EarningsTipActive(g) && g.PLAYER == g.TipPlayer) return "Seek Updated Earnings Info on " + g.Sym(EarningsTipCorp(g));
  if (TipsTaken(g)) return "No Inside Info on Earnings Available Now";
  return "Obtain Inside Information -- Earnings Surprise";
}

void AddCheatControls(GameState& g, FormHandle f) {
  platform::Ui& ui = g.ui();
  ui.AddControl(f, {ControlKind::kLabel, kHeading, "Select Cheat, Then Click 'GO'", 12, 6, 218, 14});
  ui.SetColours(f, kHeading, 14, 0);
  ui.AddControl(f, {ControlKind::kOptionButton, kCashOption, "Add / Subtract Cash To/From Your Account", 20, 26, 214, 14});
  ui.AddControl(f, {ControlKind::kOptionButton, kMergerOption, MergerOptionText(g), 20, 44, 214, 14});
  ui.AddControl(f, {ControlKind::kOptionButton, kEarningsOption, EarningsOptionText(g), 20, 62, 214, 14});
  for (int id : {kCashOption, kMergerOption, kEarningsOption}) ui.SetColours(f, id, 0, 11);
  ControlSpec go{ControlKind::kButton, kGoButton, "CL&OSE", 103, 82, 40, 14};
  go.style.default_button = true;
  ui.AddControl(f, go);
  ui.SetTooltip(f, kGoButton, "Carry out the cheat selected above, or close the menu when none is selected");
}

bool CheatMenuProc(GameState& g, FormHandle f, const Event& e) {
  if (e.kind == EventKind::kCloseRequest) {
    g.PassVal1 = 0;
    g.ui().EndForm(f, 0);
    return true;
  }
  if (e.kind != EventKind::kCommand || e.notify != platform::Notify::kClicked) return false;
  if (const int32_t choice = Choice(e.id)) {
    g.PassVal1 = choice;
    g.ui().SetText(f, kGoButton, "&GO");
    return true;
  }
  if (e.id != kGoButton) return false;
  g.ui().EndForm(f, kGoButton);
  return true;
}

// Shows the menu; true when its button was pressed (a choice is in PassVal1).
bool ShowMenu(GameState& g) {
  CloseAllPopups(g, 1);
  platform::Ui& ui = g.ui();
  if (const FormHandle old = ui.FindForm("FORM21")) ui.EndForm(old, 0);
  platform::FormSpec spec{"FORM21", "CHEAT MENU (For " + g.CurPlayerName + ")", 0, 0, 242, 104};
  spec.style.centred = true;
  spec.bg_colour = 0;
  const FormHandle f = ui.NewForm(g.hForm1, spec);
  g.Form21Open = 1;
  AddCheatControls(g, f);
  ui.SetCallback(f, [&g](FormHandle form, const Event& e) { return CheatMenuProc(g, form, e); });
  const int result = ui.ShowModal(f);
  g.Form21Open = 0;
  return result == kGoButton;
}

// ---- Cash ----

bool CheatedWithCash(int32_t mark) { return mark >= 6 && mark <= 40; }
bool BoughtTipOnly(int32_t mark) { return mark >= 41 && mark <= 99; }

std::string CashWarning(GameState& g, int32_t p) {
  const std::string note = "Note that you can only use this 'Add Cash' cheat feature once per game." + kBreak;
  if (BoughtTipOnly(g.CheatMark(p))) return note + "Are you sure you want to use this cheat?";
  std::string w =
      "Using this cheat to increase your cash, or accepting 'inside information' from the other cheat functions, "
      "will disqualify you from winning this game and will disqualify this game as a possible 'record score.' ";
  if (g.TradingLevel(p) < kFuturesLevel)
    w += std::string("Also, it will freeze your Trading Status at the ") +
         (g.TradingLevel(p) < kMarginLevel ? "Novice Trader" : "current") + " level. ";
  return w + kBreak + note + "Are you sure you want to use this cheat?";
}

// Says how far the player's cash can move within what an account can hold
// when the amount typed would take it past `end`, the bottom or the top.
void PastWhatAnAccountHolds(GameState& g, double end, double cash) {
  const bool bottom = end < 0;
  const double room = std::max(0.0, bottom ? cash - end : end - cash);
  Notice(g, std::string("An account cannot hold ") + (bottom ? "less" : "more") + " than " +
                Num("* ###,", end) + g.CurrencyUnit + ": you can " + (bottom ? "decrease" : "increase") +
                " your cash by at most " + Num("* ###,", room) + g.CurrencyUnit + " now.");
}

// The whole amount typed; asked again, with a word, while it is no whole
// amount, above the most the cheat adds, or while it would take the
// player's cash past what an account can hold (the bound a saved game
// keeps the cash in, with the short-sale margin beside it, in the game's
// currency). 0 = none, as is an empty answer or Cancel.
int64_t AskAmount(GameState& g) {
  const double most = 500000.0 * g.ExchRate;
  // The most as the prompt shows it, in whole units.
  const double limit = text::RoundHalfEven(most);
  const save::Range account = save::PlayerCashBound(g, g.PLAYER);
  const double cash = g.Cash(g.PLAYER);
  const std::string prompt = "Enter amount to increase your cash by (once per game only), for " + g.CurPlayerName +
                             " (" + Num("* ####,", most) + " max). " +
                             "(Or enter any negative amount to decrease your cash.)";
  const std::string takes = "Please enter a whole amount of at most " + Num("* ###,", most) + g.CurrencyUnit +
                            ", or a negative amount to decrease your cash.";
  for (;;) {
    const std::optional<double> typed = AskTypedNumber(g, prompt, "Cheat Function: Add/Reduce Cash",
                                                       Num("* ###,", most) + g.CurrencyUnit, takes);
    if (!typed) return 0;
    const double amount = *typed;
    if (amount != std::trunc(amount)) {
      Notice(g, "\"" + text::NumberText(amount) + "\" is not a whole amount. " + takes);
      continue;
    }
    if (amount > limit) {
      Notice(g, takes);
      continue;
    }
    // A move toward the range from cash already outside it is let be.
    const double after = cash + amount;
    if ((amount < 0 && !(after >= account.lo)) || (amount > 0 && !(after <= account.hi))) {
      PastWhatAnAccountHolds(g, static_cast<double>(amount < 0 ? account.lo : account.hi), cash);
      continue;
    }
    return static_cast<int64_t>(amount);
  }
}

void CashDialog(GameState& g) {
  const int32_t p = g.PLAYER;
  const int64_t amount = AskAmount(g);
  if (amount == 0) return;
  if (amount < 0) {
    g.Cash(p) += static_cast<double>(amount);
    UpdateAll(g);
    return;
  }
  if (CheatedWithCash(g.CheatMark(p))) {
    std::string t = "Sorry, you can only use this 'Add Cash' feature to increase your cash account once per game. ";
    if (g.SecCaseStage(p) != -1)
      t += "However, doing so will not prevent you from also using the 'insider information' cheats";
    ShowMesg(g, t);
    return;
  }
  const std::string title = BoughtTipOnly(g.CheatMark(p)) ? "Cheat By Adding Cash To Your Account"
                                                           : "Caution: Game Results Will Be Disqualified";
  if (AskBox(g, CashWarning(g, p), title, platform::Buttons::kYesNoCancel, platform::Icon::kQuestion) !=
      platform::Answer::kYes)
    return;
  g.CheatMark(p) = 7 + g.Seed % 5;
  g.Cash(p) += static_cast<double>(amount);
  UpdateAll(g);
}

void OpenCheatMenu(GameState& g) {
  if (g.NoGame == "Y" || g.GameLoaded == 0) {
    std::string t = "The 'Cheat Menu' functions are not operative ";
    t += g.GameLoaded == 0 ? "until a new game has been started, or a saved game has been loaded."
                           : "after the game has ended.";
    ShowMesg(g, t);
    return;
  }
  if (!IsPlayer(g.PLAYER) || g.ST(g.PLAYER) != 1) return;
  g.PassVal1 = 0;
  if (ShowMenu(g)) InsiderTip(g);
  if (g.PassVal1 != 1) {
    g.PassVal1 = 0;
    return;
  }
  g.PassVal1 = 0;
  CashDialog(g);
}

}  // namespace

void CheatMenu(GameState& g) {
  Trap(g, "CheatMenu", [&g] { OpenCheatMenu(g); });
}

}  // namespace tess
