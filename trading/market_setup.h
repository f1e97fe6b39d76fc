// Opening the markets of a new game: commodities, cryptocurrencies and the
// exchange-traded funds.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Names the commodities, draws their opening prices at a new game and runs
// the first price step.
void CommodSetup(GameState& g);
// The price step of the two cryptocurrencies.
void UpdateCrypto(GameState& g);
// The rumour of a Bitcoin ban, which may mark a wealthy computer player's
// large cryptocurrency position (CryptoBan -1), or ban it with flag 1.
void CryptoBanRumor(GameState& g, int32_t flag);
// Opens every free exchange-traded fund slot as an active fund.
void ETFSetup(GameState& g);

}  // namespace tess
