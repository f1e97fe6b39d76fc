// The main window's figures after a change of the game's state.
#pragma once

#include "core/game_state.h"

namespace tess {

// Refreshes the main window's labels for the current player and selection.
void UpdateMain(GameState& g);

}  // namespace tess
