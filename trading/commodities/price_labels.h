// The value labels of the commodity prices: the market prices window's, or
// the single-screen main window's, which carry the same numbers.
#pragma once

#include "shell/game_state.h"

namespace tess::commod {

// Rewrites the gold price label only.
void ShowGoldLabel(GameState& g);

// Writes a spot price, with thousands separators and two decimals, into the
// value label `id`, keeping its last `keep` characters; nothing while the
// window is closed.
void ShowSpotLabel(GameState& g, int id, double spot, long keep);

}  // namespace tess::commod
