// Computer players' turns.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Plays the whole turn of the computer player PLAYER and returns; does
// nothing unless that player is active and computer-run. Leaves ModeWord
// "AUTO" and CurPlayerName naming the player.
void AutoPlay(GameState& g);

}  // namespace tess
