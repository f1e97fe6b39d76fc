// The current player's own account screens.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The "Your Status Update" dialog of the current player.
void StatusUpdateDialog(GameState& g, int32_t mode);
// Lists the current player's positions in the report window. PassVal1, which
// it clears, chooses: 1 stocks, 2 bonds, 3 both with a grand total, 0 both.
// `sides` chooses the stock positions: 1 long and short, 0 long, -1 short.
// `first` is not read.
void MyPortfolio(GameState& g, int32_t first, int32_t sides);
// The current player's annual cash-flow projection.
void PlayerCashFlowProj(GameState& g);

}  // namespace tess
