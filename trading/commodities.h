// Commodity prices: the yearly economy steps of a tick.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Keeps the commodity prices and their targets inside their bands.
void CommodBands(GameState& g);
// Moves the commodity prices toward their targets; after CommodBands.
void MoveCommodities(GameState& g);

}  // namespace tess
