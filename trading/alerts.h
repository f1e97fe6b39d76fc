// The players' price and rate alerts.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Checks the alerts against the prices; mode 0 is the tick's check.
void CheckAlerts(GameState& g, int32_t mode);
// Drops the alerts that have grown old.
void ExpireAlerts(GameState& g);

}  // namespace tess
