// The player's bond trading desk.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Opens the bond desk for the current player (the trading window passes 0)
// and returns once it is closed; a trade counts in TurnTrades.
void BondDesk(GameState& g, int32_t mode);

}  // namespace tess
