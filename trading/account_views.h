// The current player's own account screens.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// The "Your Status Update" dialog of the current player.
void StatusUpdateDialog(GameState& g, int32_t mode);
// Lists the current player's stocks (PassVal1 1) or bonds (2), which it
// clears: `a` 0 the full listing, `b` 1 with short positions.
void MyPortfolio(GameState& g, int32_t a, int32_t b);
// The current player's annual cash-flow projection.
void PlayerCashFlowProj(GameState& g);

}  // namespace tess
