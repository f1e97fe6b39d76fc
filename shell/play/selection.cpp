/*
 * Turns a typed entry or a dialog's answer into the selected company in two stages. FindSym
 * resolves an entry and leaves the outcome in PendingPick, SymText and InputText, which a refusal
 * clears. SymChanged then moves PendingPick into Selected and redraws the fields that follow it,
 * so PendingPick has to be set before the call. ChangeSelectedCompany runs the asking dialog and
 * finishes through SymChanged, or takes a negative mode as a player to look at.
 */
#include "shell/play/selection.h"

#include "market/control.h"
#include "market/model_utils.h"
#include "platform/ui.h"
#include "reports/analysis.h"
#include "reports/status.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "shell/play/main_refresh.h"
#include "shell/play/menu_state.h"
#include "shell/play/symbol_box.h"
#include "shell/play/ticker.h"
#include "shell/play/update_main.h"
#include "shell/typed_number.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/watch_toggle.h"

namespace tess {
namespace {

// GameLoaded has to be 1 as well, so nothing is added to the watch list automatically while no
// game is loaded.
bool SelectionGameRunning(const GameState& g) { return g.GameLoaded == 1 && g.NoGame != "Y"; }

// The desk window's own fields for the new selection, when the desk runs.
void ShowDeskSelection(GameState& g) {
  DeskCall(g, g.desk.DeskFigures);
  DeskCall(g, g.desk.TradeCaptions);
  DeskCall(g, g.desk.ShowController);
}

// The cleared fields are also signals: GoBtn takes an empty InputText as a refused or cancelled
// entry, and a PendingPick of 0 makes SymChanged do nothing.
void ClearPick(GameState& g) {
  g.InputText.clear();
  g.PendingPick = 0;
  g.SymText.clear();
}

void NoticeAndClear(GameState& g, std::string text) {
  ShowMesg(g, text);
  ClearPick(g);
}

// Picks active entity n; a gone or dormant one is explained instead.
void PickEntity(GameState& g, int32_t n, const std::string& dormant_text) {
  // State 1 alone yields a pick. State 2 is explained by Status2Mesg, and any other value by the
  // caller's dormant_text, which follows the company's name directly and so begins with a space.
  if (g.ST(n) == 1) {
    g.PendingPick = n;
    g.SymText = g.CorpName(n);
  } else if (g.ST(n) == 2) {
    Status2Mesg(g, n);
    ClearPick(g);
  } else {
    NoticeAndClear(g, g.CorpName(n) + dormant_text);
  }
}

// Another player's number: only after the game may one look at it.
void OtherPlayer(GameState& g, int32_t n) {
  if (g.NoGame == "Y") {
    // The sign carries the meaning: player 2 is passed as mode -2, which ChangeCompany turns back
    // into 2 for LookAtPlayer. PendingPick is not set on this path.
    ChangeSelectedCompany(g, -n);
  } else if (g.PlayerStatus(n) == "...OUT...") {
    Status2Mesg(g, n);
    ClearPick(g);
  } else {
    NoticeAndClear(g, "Invalid entry: You are not allowed to access the data of Player #" + text::Str(n) +
                  " (" + g.CorpName(n) + ")");
  }
}

void LookUpSymbol(GameState& g, const std::string& entry) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    // The match is exact, letter case included. CANCEL is tried after the loop and in any case, so
    // a company with that symbol would be found first.
    if (g.Sym(n) != entry) continue;
    PickEntity(g, n,
               " is a dormant 'shell' corporation, which has not been activated in the current "
               "game, and has not issued shares or obtained any assets");
    return;
  }
  if (text::UCase(entry) == "CANCEL") return ClearPick(g);
  NoticeAndClear(g, "Invalid entry! No company can be found with the stock symbol " + entry);
}

void Resolve(GameState& g, const std::string& typed) {
  const std::string entry = text::Trim(typed);
  g.InputText = entry;
  if (entry.empty() || text::Instr(entry, "N/A") > 0 || text::Left(entry, 3) == "...")
    return ClearPick(g);
  // Only an entry of digits alone is a number; any other text ("2.5",
  // "1E+999") is a symbol to look up.
  const int32_t n = PlainWholeNumber(entry).value_or(0);
  // With three players and PLAYER 1, "2" goes to OtherPlayer, while "1" and "4" go on to the
  // company test and then the symbol search. The 0 that stands for non-numeric text fails the
  // lower bound here.
  if (n >= 1 && n <= g.NumPlayers && n <= kMaxPlayers && n != g.PLAYER) return OtherPlayer(g, n);
  if (IsCorp(n)) {
    // A number is replaced by the company's symbol, because GoBtn puts InputText back into the
    // symbol box.
    g.InputText = g.Sym(n);
    return PickEntity(g, n,
                      " is a dormant 'shell' corporation, which has not (yet) been activated "
                      "in the current game");
  }
  LookUpSymbol(g, entry);
}

void SelectCompany(GameState& g) {
  if (g.PendingPick == 0 || g.PendingPick == g.Selected) return;
  // This needs the outgoing selection, so it must come before Selected is overwritten.
  SelectLastLabel(g, g.Selected);
  g.Selected = g.PendingPick;
  // Each player's selection is remembered separately; the range test keeps PLAYER within the
  // player slots.
  if (g.PLAYER >= 1 && g.PLAYER <= kMaxPlayers) g.PlayerSelected(g.PLAYER) = g.Selected;
  g.SelectedName = g.CorpName(g.Selected);
  auto& ui = g.ui();
  ui.SetText(g.hForm1, kStockLabel, StockLabelText(g.SelectedName));
  ui.SetText(g.hForm1, kSymbolBox, g.Selected >= kFirstCorp ? g.Sym(g.Selected) : "");
  ShowNextReport(g);
  StockRatingLine(g, g.Selected);
  ui.SetText(g.hForm1, kPriceLabel, g.RatingLine);
  ShowDeskSelection(g);
  // An entity below kFirstCorp has no symbol in the box and no industry to show, so the company
  // controls and the watch list are left alone.
  if (g.Selected < kFirstCorp) return;
  CorpControl(g, g.Selected);
  g.SelectedInd = g.IndNum(g.Selected);
  DeskCall(g, g.desk.ShowSelectedIndustry);
  EnableMainControls(g);
  if (SelectionGameRunning(g) && g.AutoAddSetting == 1) ToggleWatchList(g, 1);
}

// After the game: player n's final situation, or the obituary of one who is
// out (false then).
bool ShowFinalSituation(GameState& g, int32_t n) {
  if (g.PlayerStatus(n) == "...OUT...") {
    Status2Mesg(g, n);
    g.ui().MessageBox({"FINANCIAL SITUATION for " + text::UCase(g.CorpName(n)) + ":\r\n\r\n" +
                           "Destitute. Broke. Homeless. Bitter. \r\n\r\n" +
                           "Riches to rags, in one generation. Pitiful....",
                       "Financial Obituary"});
    return false;
  }
  // PLAYER changes before UpdateAll and the report, so that both run with player n as the current
  // one.
  g.PLAYER = n;
  g.CurPlayerName = g.CorpName(n);
  UpdateAll(g);
  g.ui().SetText(g.hForm1, kPlayerLabel, " Player:  " + g.CurPlayerName);
  ShowNextReport(g);
  return true;
}

void LookAtPlayer(GameState& g, int32_t n) {
  // A player who is out ends the command here, with ActivePlayer unchanged. While the game runs
  // the test stops at NoGame, PLAYER stays as it was and the lines below just refresh the window.
  if (g.NoGame == "Y" && n >= 1 && n <= kMaxPlayers && !ShowFinalSituation(g, n)) return;
  g.ActivePlayerName = g.CurPlayerName;
  g.ActivePlayer = g.PLAYER;
  g.SymText.clear();
  UpdateMain(g);
  if (g.TickerOn == 1) g.TickerState = "RUN";
}

void AskForCompany(GameState& g, int32_t mode) {
  g.InputText.clear();
  g.InfoText1.clear();
  g.InfoText2.clear();
  // Starting from 0 lets ChangeCompany tell a dialog that was left without a choice from one that
  // made a pick.
  g.PendingPick = 0;
  if (mode == 2) {
    g.InfoText2 =
        "Enter the stock symbol of the company which you wish to select, to do research on "
        "and/or to trade its stock or bonds.  (Or click on 'LOOKUP' if you don't know the "
        "company's stock symbol.)\r\n\r\n";
    g.PickWhat = "ChangeCorp";
    MyCorps(g);
  } else if (mode == 3) {
    g.ModeWord = "CHANGESYM";
    g.InfoText3 = "CHANGE SELECTED COMPANY";
    InBox(g, 3);
  }
}

void ChangeCompany(GameState& g, int32_t mode) {
  if (g.Form5Open == 1) g.ui().Close(g.hForm5);
  if (mode < 0) return LookAtPlayer(g, -mode);
  const int32_t before = g.Selected;
  AskForCompany(g, mode);
  ShowNextReport(g);
  g.ui().SetText(g.hForm1, kSymbolBox, g.InputText);
  if (g.PendingPick == 0 || g.PendingPick == g.Selected) {
    // Selected can already differ from its earlier value when the dialog returns. SymChanged would
    // then find nothing to do, so the former selection is handed to SelectLastLabel here.
    if (g.Selected != before) SelectLastLabel(g, before);
    PauseTicker(g, 0.0);
    return;
  }
  SymChanged(g);
  PauseTicker(g, 0.0);
  if (g.Selected >= kFirstCorp && SelectionGameRunning(g) && g.AutoAddSetting == 1) ToggleWatchList(g, 1);
}

}  // namespace

int32_t FindSym(GameState& g, const std::string& entry) {
  Trap(g, "FindSym", [&] { Resolve(g, entry); }, [&entry] { return "  StockSym " + entry; });
  return 0;
}

void SymChanged(GameState& g) {
  Trap(g, "SymChanged", [&g] { SelectCompany(g); }, {}, [&g] { return g.PendingPick; });
}

void ChangeSelectedCompany(GameState& g, int32_t mode) {
  Trap(g, "ChangeSelectedCompany", [&] { ChangeCompany(g, mode); });
}

int32_t AskForCompany(GameState& g, std::string notice) {
  // Past this entity the quarter is about to close: no time is let pass then.
  constexpr int32_t kLastSilentTick = 1578;
  ShowMesg(g, notice);
  CloseAllPopups(g, 1);
  ChangeSelectedCompany(g, 3);
  if (g.TickerState != "RUN" && g.COCNT < kLastSilentTick) SilentFastForward(g, 5);
  // Leaving the entry without a pick does not clear Selected, so a company selected earlier is
  // still returned.
  if (g.Selected < kFirstCorp) return 0;
  g.SelectedName = g.CorpName(g.Selected);
  return g.Selected;
}

}  // namespace tess
