// The player's watch list and stock order desk, as the shell calls them.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Re-quotes the watch-list rows whose company lies in first..last.
void RefreshWatchList(GameState& g, int32_t first, int32_t last);

// The current player's buy (mode 1) or sell (mode 2) order for Selected;
// shares 0 asks the player for the count.
void FrontTradeStock(GameState& g, int32_t mode, int64_t shares);

}  // namespace tess
