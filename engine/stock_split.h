// Stock splits, as the market model asks for them.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Splits N's stock forward or in reverse when its share price lies beyond
// the levels drawn for it; at other prices nothing changes. N of 0 or less
// takes every active company in turn.
void SplitStock(GameState& g, int32_t N);

// The corporation n (the tick's entity) sells its small stakes.
void SmallHoldings(GameState& g, int32_t n);

}  // namespace tess
