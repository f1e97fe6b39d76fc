// The five-year chart window and the clearing of a price history.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Closes an open chart window and charts ChartEntity (callers pass 0).
void ChartWindow(GameState& g, int32_t mode);

// Zeroes the 61 monthly history entries (0..60) of N: value, high and low.
void ClearHistoryRows(GameState& g, int32_t N);

}  // namespace tess
