// The value labels of the commodity prices: the market prices window's, or
// the single-screen main window's, which carry the same numbers.
#pragma once

#include "shell/game_state.h"

namespace tess::commod {

// Rewrites the gold price label only.
void ShowGoldLabel(GameState& g);

}  // namespace tess::commod
