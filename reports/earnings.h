// Earnings reports.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Shows the entity's latest earnings report in the report window.
void EarnReport(GameState& g, int32_t entity);

}  // namespace tess
