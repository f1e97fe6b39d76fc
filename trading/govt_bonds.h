// The long and short government bonds as players trade them, and the size
// of the national debt.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The current player's order for government bonds: choice 1 buys the long
// bond, 2 sells it, 3 buys the short bond, 4 sells it; any other choice does
// nothing.
void FrontTradeGovtBonds(GameState& g, int32_t choice);

// Mode 7: the national debt in millions (17,000,000 U.S. dollars' worth,
// growing 5 % a year from the second year after the start). Mode 8: the
// face of government bonds that all entities hold, in millions. Any other
// mode: 0. `amount` is not read.
double GovtBondFloatCheck(GameState& g, int32_t mode, int64_t amount);

// Entity `entity` buys (operation 1) or sells (2) `face` of the long
// (type 1) or the short (type 2) government bond at the market price, with
// the accrued interest. A sale gains or loses against the cost basis: a
// fund books it as an extraordinary item, anyone else in its results. A
// sale of more than the entity holds does nothing. The face is a count of
// 64 bits, as the holdings keep it: a fund's bonds in a currency of many
// units a dollar pass 2^31.
void GovBondTrades(GameState& g, int32_t entity, int64_t face, int32_t type, int32_t operation);

}  // namespace tess
