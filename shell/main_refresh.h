// Refresh of the main screen: which controls a player may use, and the
// labels that follow the game.
#pragma once

#include "core/game_state.h"

namespace tess {

// Enables the main window's controls that the game's state allows.
void EnableMainControls(GameState& g);
// Refreshes every figure of the main window.
void UpdateAll(GameState& g);

}  // namespace tess
