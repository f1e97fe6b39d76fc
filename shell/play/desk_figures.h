// Single figures of the main window that a command rewrites on its own.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Writes the turn's transactions remaining on the main window.
void ShowTransactionsLeft(GameState& g);

}  // namespace tess
