// The computer players' trades, as the market model calls them.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// With player 0 and shares 0 settles every player's position in a company
// that has gone private: longs are cashed out, shorts covered. Returns 1
// when shares were sold, else 0.
int32_t AutoStockSale(GameState& g, int32_t player, int32_t company, int64_t shares);

}  // namespace tess
