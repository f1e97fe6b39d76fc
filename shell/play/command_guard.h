// The last line of defence around a tick burst and a command of the main
// window: whatever error a routine's own trap did not catch is reported
// through the error reporter, and the program goes on.
#pragma once

#include <functional>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Runs `body`; an error that leaves it is reported under `routine`. When the
// counters and numbers the game steps by are then outside their ranges, the
// game in memory cannot go on: a notice says so and the program drops the
// game (AbandonGame). True when `body` finished.
bool Guarded(GameState& g, const std::string& routine, const std::function<void()>& body);

// Whether the game's counters (the entity pass, the players, the selection)
// are within their ranges; always true without a game.
bool GameCountersSound(const GameState& g);

// The program's own cells as they were before a game came in. A saved game
// carries some of them too (the number of players, the currency, the
// ticker's speed), so a load that fails puts them back.
struct CellsBefore {
  explicit CellsBefore(const GameState& g) : program(g) {}
  ProgramTables program;
};

// Drops the game in memory: every table of the game goes back to its fresh
// form and the program's cells to `before`, when given (as they were before
// the game came in), or else the number of players to 0;
// GameLoaded becomes 0 and the main window is closed so that the main loop
// builds it anew.
void AbandonGame(GameState& g, const CellsBefore* before = nullptr);

}  // namespace tess
