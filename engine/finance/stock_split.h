// Stock splits and the small stakes corporations build or sell.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Splits N's stock 2-, 3- or 4-for-1 when its price has run far up, or
// 1-for-5 in reverse when it has collapsed, converting the players'
// positions and option records; a company no player holds has its share
// count rounded. A forward split that would carry a player's option position
// past the most contracts a record holds is not made. N of 0 or less takes
// every active corporation in turn. MktValue is never touched.
void SplitStock(GameState& g, int32_t N);

// Scales the players' option records on company n for a split by `factor`
// (k for a k-for-1 split, 0.2 for a reverse split): contracts times the
// factor, strike divided by it. Records of fewer than eight fields are left.
void SplitOptionRecords(GameState& g, int32_t n, double factor);

// The corporation n (the tick's entity) builds a small stake in a company
// up toward 20 % or sells it.
void SmallHoldings(GameState& g, int32_t n);

}  // namespace tess
