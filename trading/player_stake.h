// Whether a player has a stake in a company, as the market model asks.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Minus the player holding the first option record on `company`; else the
// first active player 1..NumPlayers holding its stock, long or short; else 0.
int32_t PlayerWithStake(GameState& g, int32_t company);

}  // namespace tess
