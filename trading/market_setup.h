// Opening the markets of a new game: commodities, cryptocurrencies and the
// exchange-traded funds.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Names the commodities; at a new game (any of the gold, silver, wheat and
// corn prices 0) draws the opening carries, prices and targets, then runs
// the bands and the first price step. A loaded game keeps its prices.
void CommodSetup(GameState& g);
// The price step of the two cryptocurrencies: each price walks toward its
// target, and the targets are now and then drawn anew. Without targets it
// draws targets and prices, unless the prices stand (a loaded game), which
// then become the targets.
void UpdateCrypto(GameState& g);
// Now and then a rumour that a country will ban Bitcoin; then marks a rich
// human player's large position in the crypto trusts (CryptoBan -1), or
// bans it with flag 1.
void CryptoBanRumor(GameState& g, int32_t flag);
// Opens every free fund slot as a fund (at a loaded game only 1579..1585),
// with cash, a lending bank, an adviser and, for a sector fund, an opening
// portfolio; at a new game also the funds' bonds.
void ETFSetup(GameState& g);

}  // namespace tess
