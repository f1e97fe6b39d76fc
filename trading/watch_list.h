// The player's watch list, and the stock order desk, as the shell calls them.
#pragma once

#include <cstdint>

#include "shell/game_state.h"
#include "trading/stock_desk.h"

namespace tess {

// Re-quotes the watch-list rows whose company lies in first..last.
void RefreshWatchList(GameState& g, int32_t first, int32_t last);

// Re-quotes some rows so that the quotes seem to stream: a few random rows,
// more at a slow ticker, or once in six a whole block of companies.
void QuoteRefresh(GameState& g);

}  // namespace tess
