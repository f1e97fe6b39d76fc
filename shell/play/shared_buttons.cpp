/*
 * Carries out the main window's button commands, mostly by preparing shared fields of GameState
 * and handing over to the selection, ticker and trading code. A company change sets PendingPick
 * and InputText, directly or through FindSym, before SymChanged acts on them. Several commands
 * then let simulated time move, by a burst or by silent ticks that run while the ticker is stopped
 * and COCNT is below a limit. NoGame equal to "Y" marks a finished game, and the trading commands
 * test it before acting.
 */
#include "shell/play/shared_buttons.h"

#include <string>

#include "platform/ui.h"
#include "reports/charts.h"
#include "reports/status.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "shell/play/menu_commands.h"
#include "shell/play/selection.h"
#include "shell/play/ticker.h"
#include "shell/play/turns.h"
#include "shell/typed_number.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_views.h"
#include "trading/alerts.h"
#include "trading/cheat_menu.h"
#include "trading/futures_desk.h"
#include "trading/margin.h"
#include "trading/watch_toggle.h"

namespace tess {
namespace {

using platform::Notify;

// The last COCNT at which each command still lets time pass silently: the
// quarter's close is left to the ticker.
constexpr int32_t kChangeSilentLimit = 1578;
// The limit is compared with <, so 1569 is the highest COCNT at which ending a turn still runs its
// 20 silent ticks.
constexpr int32_t kEndTurnSilentLimit = 1570;

// IsCorp comes first so that ST is read for company numbers alone.
bool ActiveCompany(GameState& g, int32_t n) { return IsCorp(n) && g.ST(n) == 1; }

void Caption(GameState& g, int id, const std::string& text) { g.ui().SetText(g.hForm1, id, text); }

void CloseForm(GameState& g, const std::string& name) {
  if (const platform::FormHandle f = g.ui().FindForm(name)) g.ui().EndForm(f, 0);
}

void CloseSymbolEntry(GameState& g) {
  if (g.Form5Open == 0) return;
  CloseForm(g, "FORM5");
  g.Form5Open = 0;
}

// Selects `n` through the selection hand-over.
void Pick(GameState& g, int32_t n) {
  CloseAllPopups(g, 1);
  // PendingPick must be in place before SymChanged, which reads it and returns at once if it is 0
  // or already selected.
  g.PendingPick = n;
  g.InputText = g.Sym(n);
  SymChanged(g);
}

// Select Last when LastCorp is not an active company. True when the
// command ends here.
bool LastNotActive(GameState& g, int32_t prev) {
  // Without a last company the current one stands in. The caller then finds Selected equal to
  // LastCorp and stops, so the click only renews the caption. A last company that is no longer
  // active is explained, forgotten by setting 0, and ends the command.
  if (g.LastCorp < kFirstCorp) g.LastCorp = g.Selected;
  if (g.LastCorp < kFirstCorp) return false;
  if (ActiveCompany(g, g.LastCorp)) {
    Caption(g, kSelectLastButton, "Se&lect " + g.Sym(g.LastCorp));
    return false;
  }
  if (IsCorp(prev) && g.ST(prev) != 1) Status2Mesg(g, prev);
  Caption(g, kSelectLastButton, "Se&lect Last");
  g.LastCorp = 0;
  return true;
}

// A player number typed into the symbol box during a game, in digits alone;
// 0 for anything else.
int32_t TypedPlayer(GameState& g, const std::string& t) {
  // After the game the number is left to FindSym, which leads to that player's final situation.
  // During a game with three players "3" gives 3, while "4" and "2.5" give 0.
  if (g.NoGame == "Y") return 0;
  const int32_t n = PlainWholeNumber(t).value_or(0);
  return n >= 1 && n <= g.NumPlayers ? n : 0;
}

}  // namespace

void LogoClicked(GameState& g, Notify notify) {
  if (notify == Notify::kDoubleClicked) CheatMenu(g);
}

void ChangeSelectedBtn(GameState& g) {
  CloseAllPopups(g, 1);
  const int32_t old = g.Selected;
  ChangeSelectedCompany(g, 3);
  // FORM24 stays open when the entry was cancelled or named the company already selected.
  if (g.Selected != old) CloseForm(g, "FORM24");
  if (g.TickerState != "RUN" && g.COCNT < kChangeSilentLimit) SilentFastForward(g, 5);
}

void SelectLastBtn(GameState& g) {
  if (g.Selected == g.LastCorp) return;
  CloseSymbolEntry(g);
  const int32_t old = g.Selected;
  const int32_t prev = g.LastCorp;
  if (!ActiveCompany(g, g.LastCorp) && LastNotActive(g, prev)) return;
  if (g.Selected == g.LastCorp) return;
  Pick(g, g.LastCorp);
  // The two companies change places: with A selected and B last, a click selects B and makes A the
  // last, so the next click returns to A. The old value is saved above because Pick overwrites
  // Selected.
  if (old >= kFirstCorp) g.LastCorp = old;
  if (g.LastCorp >= kFirstCorp) {
    Caption(g, kSelectLastButton, "Se&lect " + g.Sym(g.LastCorp));
  } else {
    g.ui().Enable(g.hForm1, kSelectLastButton, false);
  }
  TickBurst(g, 1);
}

void SymbolBoxChanged(GameState& g) {
  CloseAllPopups(g, 1);
  Caption(g, kSymbolBox, "");
}

void GoBtn(GameState& g) {
  CloseAllPopups(g, 1);
  const std::string t = g.ui().GetText(g.hForm1, kSymbolBox);
  g.InputText.clear();
  // The box is emptied when it gets the focus, so pressing the button without typing puts the
  // selected company's symbol back.
  if (t.empty() && g.Selected >= kFirstCorp) {
    Caption(g, kSymbolBox, g.Sym(g.Selected));
    return;
  }
  if (const int32_t player = TypedPlayer(g, t)) {
    ChangeSelectedCompany(g, -player);
    return;
  }
  FindSym(g, t);
  // Longer text than four characters is not shown again, and a refused entry has left InputText
  // empty, which blanks the box.
  const bool shown = g.InputText.size() <= 4 && g.Selected >= kFirstCorp;
  Caption(g, kSymbolBox, shown ? g.InputText : "");
  g.ui().SetFocus(g.hForm1, kChangeButton);
  if (g.InputText.empty() || g.PendingPick == g.Selected) return;
  SymChanged(g);
  CloseAllPopups(g, 1);
  if (g.Selected >= kFirstCorp && g.NoGame != "Y" && g.AutoAddSetting == 1) ToggleWatchList(g, 1);
}

void EndMyTurnBtn(GameState& g) {
  CloseAllPopups(g, 1);
  // The hold covers TurnEnded alone and is lifted before the silent ticks below.
  g.TickerHeld = "Y";
  TurnEnded(g);
  g.TickerHeld = "N";
  if (g.TickerState != "RUN" && g.COCNT < kEndTurnSilentLimit) SilentFastForward(g, 20);
}

void StockChartBtn(GameState& g) {
  // The command gets a local copy, so it cannot change Selected through its argument.
  int32_t entity = g.Selected;
  StockChartCmd(g, entity);
}

// The button acts on the clock as it stands, whatever state the button was
// left in: a running clock stops at the first click, a standing one starts.
void TickerBtn(GameState& g) {
  g.TickerOn = g.TickerState == "RUN" ? 0 : 1;
  if (g.TickerOn == 1) {
    Caption(g, kTickerButton, "TICKER ON/OFF");
    g.TickDeadline = 0;
    g.TickerState = "RUN";
    RunTicker(g, g.hForm1);
    return;
  }
  TickerOff(g);
}

void TickerOff(GameState& g) {
  // TickerOn is not touched here; TickerBtn has set it to 0 before calling. LookAtPlayer puts the
  // state back to "RUN" if it finds TickerOn at 1.
  g.TickerState = "STOP";
  RefreshNewsList(g);
  StopTicker(g);
  Caption(g, kTickerButton, "START TICKER");
}

void MyChartBtn(GameState& g) {
  g.ChartEntity = g.PLAYER;
  ChartWindow(g, 0);
}

void PriceAlertBtn(GameState& g) {
  if (g.NoGame == "Y") {
    std::string notice = "The game is over; too late to set price alerts";
    ShowMesg(g, notice);
    return;
  }
  const platform::FormHandle misc = g.ui().FindForm("FORM26");
  // FORM26 is hidden while the alert is being set, and the handle found beforehand brings the same
  // window back.
  g.ui().ShowForm(misc, false);
  SetPriceAlert(g);
  g.ui().ShowForm(misc, true);
}

void BorrowBtn(GameState& g) {
  if (g.NoGame == "Y") {
    std::string notice = "The game is over; it is too late to borrow now";
    ShowMesg(g, notice);
    return;
  }
  BorrowOnMargin(g);
  TickBurst(g, 2);
}

void RepayMarginBtn(GameState& g) {
  if (g.NoGame == "Y") {
    std::string notice = "The game is over; too late to pay off debt";
    ShowMesg(g, notice);
    return;
  }
  RepayMarginLoan(g, 1);
}

// A logo event counts as handled even if it is no double click. For the symbol box true means it
// gained the focus, and false that another of its notifications was passed over.
std::optional<bool> LogoOrSymbolBox(GameState& g, const platform::Event& e) {
  if (e.id == kLogo) {
    LogoClicked(g, e.notify);
    return true;
  }
  if (e.id != kSymbolBox) return std::nullopt;
  if (e.notify == Notify::kGotFocus) SymbolBoxChanged(g);
  return e.notify == Notify::kGotFocus;
}

void QuietTickStep(GameState& g, int32_t ticks, int32_t limit) {
  if (g.TickerState != "RUN" && g.COCNT < limit) SilentFastForward(g, ticks);
}

void QuietTicksOrPause(GameState& g, int32_t ticks, int32_t limit) {
  if (g.TickerState == "RUN") {
    PauseTicker(g, 0.0);
    return;
  }
  QuietTickStep(g, ticks, limit);
}

void MyFuturesBtn(GameState& g) {
  CloseAllPopups(g, 1);
  // The number returned by the list is used as the FuturesLedger record to close.
  const int32_t n = ListCommodities(g, g.PLAYER, 1);
  if (g.NoGame != "Y") CloseOutFutures(g, n);
}

// A record names a commodity ("OIL" .. "STOCKS") in more than two
// characters; anything shorter is no position the orders could close.
void CloseOutFutures(GameState& g, int32_t n) {
  const long count = static_cast<long>(text::Val(g.FuturesLedger(0)));
  // Record 0 holds the number of records as text, so positions start at 1. Both that count and the
  // ledger's upper bound must admit n before the record is read; otherwise commodity stays empty
  // and fails the length test below.
  const bool listed = n >= 1 && n <= count && n <= g.FuturesLedger.Hi();
  const std::string commodity = listed ? text::Trim(text::ParseField(g.FuturesLedger(n), "|", 1)) : "";
  if (commodity.size() > 2 && text::Val(text::ParseField(g.FuturesLedger(n), "|", 2)) == g.PLAYER) {
    const std::string& record = g.FuturesLedger(n);
    g.CommodSel = commodity;
    // The third field is the signed size. For PLAYER 1 a record "OIL|1|-5" is short and is bought
    // back, while "OIL|1|5" is sold.
    if (text::Val(text::ParseField(record, "|", 3)) < 0) {
      FrontBuyCommod(g, 2, g.PLAYER, n);
    } else {
      FrontSellCommod(g, 2, g.PLAYER, n);
    }
  }
  // Reached even if no position was closed, so the main controls are enabled again in either case.
  EnableMainControls(g);
}

}  // namespace tess
