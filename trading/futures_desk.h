// The player's futures desk, futures listing and closing of a futures
// position.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Opens the futures desk in the mode named by CommodDeskMode and returns
// once it is closed.
void FuturesDesk(GameState& g, int32_t mode);
// Lists the futures positions of `entity`; in mode 1 the list is clickable
// and the result is the number of the FuturesLedger record picked (below 1:
// none).
int32_t ListCommodities(GameState& g, int32_t entity, int32_t mode);
// Buys (here: covers a short position) or sells (here: a long position)
// futures for `player`, for the
// position in FuturesLedger record `record`.
void FrontBuyCommod(GameState& g, int32_t mode, int32_t player, int32_t record);
void FrontSellCommod(GameState& g, int32_t mode, int32_t player, int32_t record);

}  // namespace tess
