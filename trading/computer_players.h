// The three routines through which every computer player's trade goes. They
// use no dialogs and count no transaction; a stock trade costs a commission
// of 10 x ExchRate. A refused trade books nothing and returns 0.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Buys up to `shares` of `company` for `player`: cut to the float, refused
// above 5% of the company or below 5 shares that the cash can pay for.
// Leaves the headline in Headline for the caller to post. 1 when bought.
int32_t AutoStockBuy(GameState& g, int32_t player, int32_t company, int64_t shares);

// Sells up to `shares` of the player's long position in `company`, leaving
// the headline in Headline; 1 when sold. With player 0 and shares 0 it
// settles every player's position in a company that has gone private:
// longs are cashed out, shorts covered; that call returns 0.
int32_t AutoStockSale(GameState& g, int32_t player, int32_t company, int64_t shares);

// The operating company of `industry` (3..69) with the best management among
// the large, well-rated and publicly traded ones that are not falling; 0 when
// none qualifies.
int32_t AutoPickIndustryStock(GameState& g, int32_t industry);

}  // namespace tess
