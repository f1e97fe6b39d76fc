#include "shell/play/turns.h"

#include <string>

#include "market/model_utils.h"
#include "platform/ui.h"
#include "reports/standings.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "shell/play/menu_state.h"
#include "shell/play/selection.h"
#include "shell/play/ticker.h"
#include "shell/play/update_main.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/auto_play.h"
#include "trading/watch_rows.h"

namespace tess {
namespace {

using platform::Icon;

constexpr const char* kOut = "...OUT...";

// What one call of TurnEnded carries from step to step.
struct TurnCall {
  bool announce_by_box = false;     // TurnTrades was 7 when the call began
  bool computer_headlines = false;  // once set, every later computer turn is announced
  std::string last_player;          // CorpName of the player holding the turn at a pass's start
};

bool IsHuman(GameState& g, int32_t p) { return p >= 1 && p <= kMaxPlayers && g.IsComputer(p) == 0; }

bool TurnCompanyActive(GameState& g, int32_t n) { return IsCorp(n) && g.ST(n) == 1; }

std::string NameOf(GameState& g, int32_t n) { return n >= 1 && n <= kMaxEntity ? g.CorpName(n) : ""; }

void InfoBox(GameState& g, const std::string& text, const std::string& caption) {
  g.ui().MessageBox({text, caption, platform::Buttons::kOk, Icon::kInformation});
}


void StartGlimmer(GameState& g) { g.plat->StartProgram("GLIMMER.EXE", {"SHR|" + g.PathSpec}, true); }

void FinalReportNote(GameState& g, const std::string& button) {
  Notice(g,
         "Note that you can enter a player's number (1, 2, 3, etc., for PLAYER 1, 2, etc.) in the stock "
         "symbol box, to view all ending financial holdings and a performance report ('" +
             button + "' button) for that player.");
}

// The button behind which the final report waits: the trading menu's, or
// the single-screen desk's trading status entry (its control 127).
void CaptionFinalReport(GameState& g) {
  constexpr int kDeskStatusEntry = 127;
  if (g.SingleScreen == 1) {
    g.ui().SetText(g.hForm1, kDeskStatusEntry, "My Final Report");
  } else {
    g.ui().SetText(g.hForm1, kTradeMenuButton, "Final Report");
  }
}

// The separate windows that belong to a turn close.
void CloseTurnWindows(GameState& g) {
  platform::Ui& ui = g.ui();
  for (const char* name : {"FORM20", "FORM22", "FORM23", "FORM24", "FORM25", "FORM26", "FORM29"})
    if (const platform::FormHandle f = ui.FindForm(name)) ui.EndForm(f, 0);
  g.Form24Open = g.Form25Open = g.Form26Open = g.Form29Open = 0;
  ui.ShowForm(g.hForm1, true);
}

// The ticker stops, except in the opening moments of a game with
// computer players, which play their first turns while it runs.
void StopTickerForTurn(GameState& g) {
  if (g.TickerOn != 1) return;
  const bool opening =
      g.Year == g.StartYear && g.Quarter == 1 && g.ComputerPlayers == "Y" && g.COCNT < 10;
  if (!opening) StopTicker(g);
}

void CountPlayers(GameState& g) {
  g.PlayersIn = g.HumansIn = 0;
  for (int32_t p = 1; p <= g.NumPlayers; ++p) {
    if (g.PlayerStatus(p) == kOut) continue;
    g.PlayersIn += 1;
    if (g.IsComputer(p) == 0) g.HumansIn += 1;
  }
}

// Every human is out while computer players remain.
void OnlyComputersLeft(GameState& g) {
  g.PlayersIn = -1;
  g.NoGame = "Y";
  g.TurnAtScreen = 0;
  EnableMainControls(g);
  InfoBox(g,
          "You humans don't do very well at these games that require some degree of native intelligence, "
          "do you?\r\rYou're too easily sucked into buying over priced stocks, every time.... Or making bad "
          "bets on options or commodity futures....\r\rAnd now, for a word from our sponsor...",
          g.ProgTitle + " Investment I.Q. Assessment");
  StartGlimmer(g);
  CaptionFinalReport(g);
  FinalReportNote(g, "My Final Report");
  WhosAhead(g);
}

// A human keeps the selection of the turn just ended.
void KeepSelection(GameState& g) {
  const int32_t p = g.PLAYER;
  if (g.LastCorp >= kFirstCorp) g.LastSelected(p) = g.LastCorp;
  if (g.Selected >= kFirstCorp) {
    g.PlayerSelected(p) = g.Selected;
  } else {
    g.Selected = 0;
    g.PlayerSelected(p) = 0;
  }
  if (g.ActivePlayer > 0) g.TurnEndMark(p) = p;
}

// The final results.
void GameOver(GameState& g) {
  platform::Ui& ui = g.ui();
  g.TurnTrades = kTradesPerTurn;
  g.TurnAtScreen = 0;
  EnableMainControls(g);
  CloseAllPopups(g, 1);
  if (g.PlayersIn != 0 && g.HumansIn > 0 && g.FinalShown == 0) {
    g.FinalShown = 1;
    InfoBox(g, "THE GAME IS OVER....\r\rClick on 'OK' to display final results!", "Game Results");
  }
  const std::string lead = g.SingleScreen == 1 ? "" : " ";
  ui.SetText(g.hForm1, kDateLabel, lead + "January 1, " + std::to_string(g.EndYear) + " -- Game Over");
  DeskCall(g, g.desk.UpdateLC);  // the desk's buying power reads "Game Over"
  ui.ShowForm(g.hForm1, false);
  CaptionFinalReport(g);
  FinalReportNote(g, "Final Report");
  WhosAhead(g);
  ui.ShowForm(g.hForm1, true);
}

// PLAYER moves on in the playing order past the players who are
// out; returns how many were skipped.
int32_t NextPlayer(GameState& g) {
  int32_t skipped = 0;
  for (;;) {
    for (int32_t k = 1; k <= g.NumPlayers; ++k) {
      if (g.TurnOrder(k) != g.PLAYER) continue;
      g.PLAYER = k < g.NumPlayers ? g.TurnOrder(k + 1) : g.TurnOrder(1);
      break;
    }
    g.CurPlayerName = g.PlayerStatus(g.PLAYER);
    g.ActivePlayer = 0;
    if (IsHuman(g, g.PLAYER)) {
      g.ActivePlayer = g.PLAYER;
      g.ActivePlayerName = g.CorpName(g.PLAYER);
    }
    if (g.CurPlayerName != kOut) return skipped;
    skipped += 1;
    if (skipped > g.NumPlayers) return skipped;
  }
}

// Nobody is left.
void AllBroke(GameState& g) {
  g.TurnAtScreen = 0;
  InfoBox(g, "All players are broke; game is over!\r\r'There's a sucker born every minute.'", g.ProgTitle);
  g.ui().ShowForm(g.hForm1, false);
  StartGlimmer(g);
  g.NoGame = "Y";
  CloseAllPopups(g, 1);
  g.ui().EndForm(g.hForm1, 0);
}

// A computer player's whole turn, with the ticker off.
void ComputerTurn(GameState& g, TurnCall& call) {
  g.TickDeadline = 0;
  g.TickerState.clear();
  g.TickerOn = 0;
  g.TickerHeld = "N";
  PauseTicker(g, 0.0);
  const int32_t keep = g.Selected;
  CloseAllPopups(g, 1);
  AutoPlay(g);
  const int32_t p = g.PLAYER;
  if (g.Loan(p) > 0 && g.TradingLevel(p) == 0) {
    g.Cash(p) -= g.Loan(p);
    g.Loan(p) = 0;
  }
  g.TickerHeld = "Y";
  g.TickerState = "STOP";
  g.Selected = keep;
  g.TickerOn = 0;
  g.ModeWord.clear();
  EnableMainControls(g);
  if ((g.Year == g.StartYear && g.Quarter < 3) || g.NumPlayers < 3) call.computer_headlines = true;
  if (call.computer_headlines) {
    g.Headline = "... " + g.CurPlayerName + " (computer player) has finished a turn....";
    AddNews(g, 0, 0);
  }
  g.ui().SetFocus(g.hForm1, kChangeButton);
}

// The player's own company becomes the selected one again.
void RestoreSelection(GameState& g) {
  const int32_t p = g.PLAYER;
  const int32_t own = g.PlayerSelected(p);
  if (TurnCompanyActive(g, own)) {
    g.PendingPick = own;
    g.InputText = g.Sym(own);
    g.Selected = 0;
    SymChanged(g);
    g.SymText.clear();
    if (g.Selected >= kFirstCorp) {
      g.ActivePlayer = p;
      g.ActivePlayerName = g.CorpName(p);
      g.SelectedName = NameOf(g, g.Selected);
    }
  } else {
    g.CurPlayerName = g.CorpName(p);
    g.ActivePlayerName = g.CurPlayerName;
    if (g.Selected >= kFirstCorp) g.SelectedName = NameOf(g, g.Selected);
    g.ActivePlayer = p;
  }
  UpdateMain(g);
}

// The new player's own company shows when none is selected.
void ShowOwnCompany(GameState& g) {
  if (g.Selected > kFirstCorp) {
    EnableMainControls(g);
    return;
  }
  const int32_t own = g.PlayerSelected(g.PLAYER);
  if (TurnCompanyActive(g, own)) {
    g.Selected = own;
    g.SelectedName = g.CorpName(own);
  } else {
    g.Selected = 0;
    g.SelectedName = "(Not selected)";
  }
}

// A human player's turn begins.
void HumanTurn(GameState& g, const TurnCall& call) {
  CloseAllPopups(g, 1);
  ShowOwnCompany(g);
  UpdateMain(g);
  UpdateAll(g);
  if (g.NoGame == "Y") return;
  g.TurnAtScreen = 1;
  g.ui().SetText(g.hForm1, kPlayerLabel, " Player:  " + g.CurPlayerName);
  if (g.ComputerPlayers == "Y" && g.HumansIn == 1) return;
  if (g.CurPlayerName == call.last_player) return;
  const std::string announcement = g.CurPlayerName + "'s turn begins now...";
  if ((g.Quarter == 1 && g.Year == g.StartYear) || call.announce_by_box) {
    g.ui().MessageBox({announcement, g.ProgTitle});
  } else {
    Notice(g, announcement);
  }
  RestoreSelection(g);
  const int32_t last = g.LastSelected(g.PLAYER);
  if (last >= kFirstCorp && last != g.LastCorp) {
    SelectLastLabel(g, last);
    if (!TurnCompanyActive(g, last)) g.LastSelected(g.PLAYER) = 0;
  }
}

// The main window shows the player now at the screen.
void FinalRefresh(GameState& g) {
  if (IsHuman(g, g.PLAYER)) {
    g.ActivePlayer = g.PLAYER;
    g.ActivePlayerName = g.CorpName(g.PLAYER);
  }
  BuildWatchListRows(g, 0);
  OptionsMenuLabels(g);
  if (g.NoGame == "Y") return;
  platform::Ui& ui = g.ui();
  g.SelectedName = NameOf(g, g.Selected);
  // The desk's name line is a plain label of its own: its routine writes it.
  if (!DeskCall(g, g.desk.DeskFigures))
    ui.SetText(g.hForm1, kStockLabel, " Stock:  " + text::Replace(g.SelectedName, "&", "&&"));
  ui.SetText(g.hForm1, kSymbolBox, g.Selected >= kFirstCorp ? g.Sym(g.Selected) : "");
  const bool last = TurnCompanyActive(g, g.LastCorp);
  ui.SetText(g.hForm1, kSelectLastButton, last ? "Se&lect " + g.Sym(g.LastCorp) : "Se&lect Last");
}

enum class Pass { kNextPlayer, kDone };

// One pass of the rotation loop.
Pass RotationPass(GameState& g, TurnCall& call) {
  g.TurnTrades = 0;
  g.TurnAtScreen = 0;
  CountPlayers(g);
  if (g.HumansIn == 0 && g.PlayersIn > 0) {
    OnlyComputersLeft(g);
    return Pass::kDone;
  }
  if (g.PlayersIn == 1 && g.HumansIn == 1) g.GameOverFlag = 1;
  call.last_player = NameOf(g, g.PLAYER);
  if (IsHuman(g, g.PLAYER)) KeepSelection(g);
  if (g.Year == g.EndYear) {
    g.NoGame = "Y";
    g.TickerHeld = "Y";
  }
  if (g.NoGame == "Y") {
    GameOver(g);
    return Pass::kDone;
  }
  if (NextPlayer(g) >= g.NumPlayers || g.PlayersIn == 0) {
    AllBroke(g);
    return Pass::kDone;
  }
  if (g.IsComputer(g.PLAYER) == 1) {
    ComputerTurn(g, call);
    return Pass::kNextPlayer;
  }
  HumanTurn(g, call);
  FinalRefresh(g);
  return Pass::kDone;
}

void TurnEndedBody(GameState& g) {
  CloseTurnWindows(g);
  if (g.Year == g.EndYear) {
    g.NoGame = "Y";
    g.TickerHeld = "Y";
    g.GameOverFlag = 0;
  }
  if (g.NoGame == "N" && g.GameOverFlag == 1) {
    g.TurnTrades = 0;
    return;
  }
  if (HumansStillIn(g) > 1 || g.ui().IsForeground(g.hFocus))
    g.ui().SetText(g.hForm1, kTickerButton, "START TICKER");
  StopTickerForTurn(g);
  TurnCall call;
  call.announce_by_box = g.TurnTrades == 7;
  LeaderRivalStep(g);
  while (RotationPass(g, call) == Pass::kNextPlayer) {
  }
}

}  // namespace

void TurnEnded(GameState& g) {
  Trap(
      g, "TurnEnded", [&g] { TurnEndedBody(g); },
      [&g] { return "  Player =" + g.CurPlayerName + text::Str(g.PLAYER); }, [&g] { return g.PLAYER; });
}

}  // namespace tess
