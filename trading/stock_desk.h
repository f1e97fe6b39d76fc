// The human player's order desk for common stock.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The current player's buy (mode 1) or sell (mode 2) order for the Selected
// Company. `preset` above 0 is the share count of a purchase the caller has
// decided; 0 asks the player (a sale always asks). Counts one of the turn's
// transactions when a trade is booked.
void FrontTradeStock(GameState& g, int32_t mode, int64_t preset);

}  // namespace tess
