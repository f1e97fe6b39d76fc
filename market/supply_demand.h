// Industry supply and demand.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Compares the capacity (working capital of the active companies) of
// industry 3..69 with its demand, now and half a year ahead, and nudges
// demand and target growth toward balance. Returns the industry leader (the
// largest working capital, the first among equals), or 0. Leaves the
// shortfall now in PassVal1 and IndCapacity, the shortfall ahead in PassVal2,
// the capacity ahead in PassVal3 and the capacity now in IndTotal; the caller
// reads and clears the three PassVal cells.
int32_t SupplyDemand(GameState& g, int16_t industry);

// 1 for an industry that competes by research and development, 2 by
// marketing and advertising, 0 for 70, 71 and any other number.
int32_t SpendType(int16_t industry);

}  // namespace tess
