// Trades in corporate bonds outside the bond desk: a buyer takes bonds of a
// company at the market, a holder sells them back. A corporation's amounts
// are millions of face; a player's count bonds of 1,000.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Buys PassVal1 face of `company`'s bonds for `buyer` at the bond price plus
// 1 % (and 50 commission for a player), with the accrued interest,
// borrowing what the cash lacks. Mode in PassVal2: 2 drops a purchase cut
// below 100 or of nothing, 1 lets it go ahead. Clears both cells.
void BuyJunk(GameState& g, int32_t buyer, int32_t company);

// Sells PassVal1 face of the holder's bonds of `company` at the bond price
// less 1 % (and 50 commission for a player), with the accrued interest;
// clears PassVal1.
void SellJunk(GameState& g, int32_t holder, int32_t company);

}  // namespace tess
