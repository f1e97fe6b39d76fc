// The player's watch list, and the stock order desk, as the shell calls them.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "trading/stock_desk.h"

namespace tess {

// Re-quotes the watch-list rows whose company lies in first..last.
void RefreshWatchList(GameState& g, int32_t first, int32_t last);

// Re-quotes random rows of the human player's watch list or a block of the
// company list.
void QuoteRefresh(GameState& g);

}  // namespace tess
