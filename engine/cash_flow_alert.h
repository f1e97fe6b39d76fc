// The per-tick liquidity alert of corporations.
#pragma once

#include "core/game_state.h"

namespace tess {

// Warns of a corporation heading for a cash shortage.
void CashFlowAlert(GameState& g);

}  // namespace tess
