// Clearing a company's negative cash against one of its asset accounts
// before a report shows its books.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// For a corporation above the insurers whose Cash is negative by less than
// `assets`, the deficit is taken from `assets` and Cash becomes 0.
void AbsorbOverdraft(GameState& g, int32_t entity, double& assets);

}  // namespace tess
