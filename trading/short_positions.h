// Short positions: a negative share count in a player's stock slot, whose
// sale proceeds sit in the margin account ShortMargin. The query every desk
// and the quarterly pass ask before they touch a company's stock, the
// marking to market, forced and ordered covering, dividends owed by short
// sellers, the conversion of holdings in a merger, and the players' short
// sale and cover orders.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// What it would cost player p to buy back every short position at the
// current prices.
long double ShortLiability(GameState& g, int32_t p);

// Brings the margin account of every player still in the game to the
// player's short liability; the difference moves through Cash.
void MarkToMarket(GameState& g);

// The query code is 0 (company <= 10, player <= 0: any short position at all),
// 2 (the company only), 3 (the player only) or 4 (both). The result is the code
// when a matching short position exists and minus the code when none does
// (0 when code 0 finds none). Every call marks the margin accounts and sets
// ShortStep; code 0 also covers every short position in a company whose
// corporate holders own all of it (nothing is left to borrow).
int32_t GetShortData(GameState& g, int32_t company, int32_t player);

// Covering short positions. Modes: 1 every short position in `company`
// before a transaction changes its stock (player 0 = every player); 3 one
// margin-call step on the player's first short position; 4 buy back
// `shares` of the player's short position in `company` at the current
// price, paid from Cash, with the realised gain left in PassVal1; 5 the
// company is gone and its short sellers keep the proceeds as a gain. Any
// other mode does nothing.
void ShortCover(GameState& g, int32_t mode, int32_t player, int32_t company, int64_t shares);

// Charges a dividend paid by `company` to the margin accounts of the players
// short it; `amount` is the whole distribution in millions.
void ShortDividends(GameState& g, double amount, int32_t company);

// A stock-for-stock merger of `merged` into `survivor`: a player long the
// merged company has a short position in the survivor covered; long
// holdings of the merged company become shares of the survivor at `value`
// (the merged company's MktValue before the offer) plus `premium` percent,
// the fraction of a share paid in cash.
void CoverShortInMerger(GameState& g, int32_t survivor, int32_t merged, double value, int32_t premium);

// The current player's short sale and short cover orders for Selected, as
// the stock order desk hands them over.
void FrontSellShort(GameState& g);
void FrontShortCover(GameState& g);

}  // namespace tess
