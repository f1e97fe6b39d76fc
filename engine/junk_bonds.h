// Trades in corporate bonds outside the bond desk: a buyer takes bonds of a
// company at the market, a holder sells them back.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Buys PassVal1 bonds of `company` for `buyer` in the mode in PassVal2 (1 for
// a computer-controlled buyer), borrowing what the cash lacks; clears both
// cells.
void BuyJunk(GameState& g, int32_t buyer, int32_t company);

// Sells PassVal1 face of the holder's bonds of `company` at the bond price;
// clears PassVal1.
void SellJunk(GameState& g, int32_t holder, int32_t company);

}  // namespace tess
