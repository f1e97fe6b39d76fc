// Turn rotation and game end.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Hands the turn to the next player once the current player's turn is over.
void TurnEnded(GameState& g);

}  // namespace tess
