/*
 * Runs a command's body so that a RuntimeError or standard exception ends in a report, then
 * range-checks the game's counters and drops the game from memory when they no longer hold.
 */
#include "shell/play/command_guard.h"

#include <exception>

#include "platform/ui.h"
#include "setup/new_game.h"
#include "shell/main_ids.h"

namespace tess {
namespace {

bool Within(long v, long lo, long hi) { return v >= lo && v <= hi; }

}  // namespace

bool GameCountersSound(const GameState& g) {
  if (g.GameLoaded != 1) return true;
  // PLAYER is bounded by NumPlayers, itself checked just before: with 2 players, a PLAYER of 3
  // fails.
  return Within(g.COCNT, 0, kMaxEntity + 1) && Within(g.NumPlayers, 0, kMaxPlayers) &&
         Within(g.PLAYER, 0, g.NumPlayers) && Within(g.Selected, 0, kMaxEntity) &&
         Within(g.ActivePlayer, 0, kMaxEntity) && Within(g.Quarter, 0, 4);
}

void AbandonGame(GameState& g, const CellsBefore* before) {
  ResetWorld(g);
  if (before) {
    // Only the ProgramTables base is assigned, so the game's other tables stay as ResetWorld left
    // them.
    static_cast<ProgramTables&>(g) = before->program;
  } else {
    g.NumPlayers = 0;
  }
  // A finished game held automatic adding off; the next game gets the
  // player's own setting back.
  if (g.AutoAddHeld == 1) g.AutoAddSetting = 1;
  g.AutoAddHeld = 0;
  g.GameLoaded = 0;
  g.TickerState = "STOP";
  g.NoGame = "N";
  if (g.hForm1 != 0 && g.ui().IsOpen(g.hForm1)) g.ui().EndForm(g.hForm1, 0);
}

bool Guarded(GameState& g, const std::string& routine, const std::function<void()>& body) {
  std::exception_ptr error;
  try {
    body();
    return true;
  } catch (const RuntimeError&) {
    error = std::current_exception();
  } catch (const std::exception&) {
    error = std::current_exception();
  }
  ErrorReport r{ErrorNumberOf(error), routine, {}, 0};
  if (g.report_error) g.report_error(g, r);
  // Checked after the report, because the notice quotes COCNT, which dropping the game may reset.
  if (!GameCountersSound(g)) {
    g.ui().MessageBox({"The game in memory is damaged and cannot go on. Start a new game or "
                       "open a saved one.",
                       g.ProgTitle, platform::Buttons::kOk, platform::Icon::kStop, 1, true});
    AbandonGame(g);
  }
  return false;
}

}  // namespace tess
