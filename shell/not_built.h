// What a routine not built yet tells the player.
#pragma once

#include <string>

#include "shell/game_state.h"

namespace tess {

// Tells the player that `feature` (a subject such as "The bond trading
// desk") is not in this version of the game yet.
void NotInThisVersion(GameState& g, const std::string& feature);

}  // namespace tess
