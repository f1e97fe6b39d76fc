// Opening the markets of a new game: commodities, cryptocurrencies and the
// exchange-traded funds.
#pragma once

#include "core/game_state.h"

namespace tess {

// Names the commodities, draws their opening prices at a new game and runs
// the first price step.
void CommodSetup(GameState& g);
// The price step of the two cryptocurrencies.
void UpdateCrypto(GameState& g);
// Opens every free exchange-traded fund slot as an active fund.
void ETFSetup(GameState& g);

}  // namespace tess
