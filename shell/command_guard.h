// The last line of defence around a tick burst and a command of the main
// window: whatever error a routine's own trap did not catch is reported
// through the error reporter, and the program goes on.
#pragma once

#include <functional>
#include <string>

#include "core/game_state.h"

namespace tess {

// Runs `body`; an error that leaves it is reported under `routine`. When the
// counters and numbers the game steps by are then outside their ranges, the
// game in memory cannot go on: a notice says so and the program drops the
// game (AbandonGame). True when `body` finished.
bool Guarded(GameState& g, const std::string& routine, const std::function<void()>& body);

// Whether the game's counters (the entity pass, the players, the selection)
// are within their ranges; always true without a game.
bool GameCountersSound(const GameState& g);

// Drops the game in memory: the world goes back to its fresh form, the
// shell's cells go back to `before` (as they were before the game came in)
// or, without it, its counters, players and selection are cleared;
// GameLoaded becomes 0 and the main window is closed so that the main loop
// builds it anew.
void AbandonGame(GameState& g, const ShellTables* before = nullptr);

}  // namespace tess
