// Trend measures over the monthly histories (SP_LAST): subjects are entity
// numbers 1..1600 and market series 1601..1612. They change nothing, and
// every unusable input gives 0.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// +1 when subject n rose at every `step` months across the last `back`
// months, -1 when it fell at every step, else 0 (also for back above 59 and
// for a month without data at the start of the span).
int32_t TrendDirection(GameState& g, int32_t n, int32_t back, int32_t step);

// The signed number of consecutive monthly rises (+) or falls (-) ending at
// the current month, 3..59 in size; 0 when the last three months do not all
// move one way.
int32_t TrendRun(GameState& g, int32_t n);

// The whole-percent change of subject n over `months` (1..60), rounded up;
// 0 when either value is not positive, for a change below 3 or above 99999
// in size, and for GDP growth (1604) while GDPRate is below 4.5.
int32_t PctChange(GameState& g, int32_t n, int32_t months);

}  // namespace tess
