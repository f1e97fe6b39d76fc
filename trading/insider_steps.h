// The insider tip's rumours and the insider-trading trial between the
// quarter closes.
#pragma once

#include "core/game_state.h"

namespace tess {

// Rumours and the outcome of the earnings tip, on the tipped company's tick.
void InsiderRumors(GameState& g);
// The trial of IndictedPlayer.
void InsiderTradingTrial(GameState& g);

}  // namespace tess
