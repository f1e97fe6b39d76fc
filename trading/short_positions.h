// Short positions: the query every desk and the quarterly pass ask before they
// touch a company's stock, and the players' short orders.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// The query code is 0 (company <= 10, player <= 0: any short position at all),
// 2 (the company only), 3 (the player only) or 4 (both). The result is the code
// when a matching short position exists and minus the code when none does
// (0 when code 0 finds none).
int32_t GetShortData(GameState& g, int32_t company, int32_t player);

// The current player's short sale and short cover orders for Selected, as
// the stock order desk hands them over.
void FrontSellShort(GameState& g);
void FrontShortCover(GameState& g);

// Charges the players short `company` its dividend; `amount` is the whole
// distribution in millions.
void ShortDividends(GameState& g, double amount, int32_t company);

}  // namespace tess
