// The current player's watch-list rows, as the shell rebuilds them.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Rebuilds the current human player's watch-list rows (mode 0 after a turn
// change, 2 while the watch-list window is built, 3 tells a player who is out
// of the bankruptcy).
void BuildWatchListRows(GameState& g, int32_t mode);

}  // namespace tess
