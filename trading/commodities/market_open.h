// The opening state of a new game's commodity market.
#pragma once

#include "shell/game_state.h"

namespace tess::commod {

// Draws the opening futures carries and the opening spot prices and targets
// of gold, silver, wheat and corn.
void OpenMarkets(GameState& g);

}  // namespace tess::commod
