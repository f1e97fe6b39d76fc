// The physical commodities report of one entity.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Shows the physical commodities `entity` holds and returns the physical
// ledger record the player clicked, or 0.
int32_t ListPhysCommod(GameState& g, int32_t entity, int32_t mode);

}  // namespace tess
