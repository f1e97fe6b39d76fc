// Player account upkeep, as valuation calls it.
#pragma once

#include "core/game_state.h"

namespace tess {

// Marks every player's short positions to market: the margin held follows
// the current value of the shorts, and the difference moves through cash.
void MarkToMarket(GameState& g);

}  // namespace tess
