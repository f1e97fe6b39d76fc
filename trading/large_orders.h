// Block pricing: the price at which the floor specialist takes an order too
// large for the quoted price.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The price per share for `shares` of `company` quoted at `price` (the ask
// of a purchase, mode 1, or the bid of a sale, any other mode). Orders under
// 100,000 U.S. dollars and fund shares keep the quote, with PassVal1 = 1.
// Larger ones are told the specialist's price: silent 1 only informs and
// returns it; otherwise the player is asked, and a Yes returns it with the
// price-impact factor in PassVal1, anything else returns 0.
double LargeOrderPrice(GameState& g, int64_t shares, double price, int32_t company, int32_t mode,
                       int32_t silent);

}  // namespace tess
