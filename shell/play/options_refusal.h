// Why the options desk stays closed to the current player, if it does.
#pragma once

#include <string>

#include "shell/game_state.h"

namespace tess {

// Why the current player may not open the options desk; empty when the
// player may.
std::string OptionsRefusal(GameState& g);

}  // namespace tess
