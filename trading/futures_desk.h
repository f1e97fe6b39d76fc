// The player's futures desk, the futures positions report and the player's
// futures orders.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Opens the futures desk in the mode named by CommodDeskMode and returns
// once it is closed.
void FuturesDesk(GameState& g, int32_t mode);

// Shows the futures positions of `entity` in the report window and returns
// the ledger record a player double-clicked (it must belong to
// ActivePlayer), or 0. Mode 2 lists the long and mode 3 the short positions
// in CommodSel, and returns the only one at once without the report; mode 4
// (and 1, and any other) lists every position. An entity without positions,
// or gone, gets a notice instead.
int32_t ListCommodities(GameState& g, int32_t entity, int32_t mode);

// The one commodity `entity` holds in the futures ledger (mode 1) or in
// storage (any other mode); "NO" when it holds none there, or several.
std::string HeldCommodity(GameState& g, int32_t entity, int32_t mode);

// The player's futures purchase in CommodSel: tranType 1 opens a long
// position, 2 buys back the short position in ledger element `slot` (0: the
// player picks it from the positions report).
void FrontBuyCommod(GameState& g, int32_t tranType, int32_t buyer, int32_t slot);

// The player's futures sale in CommodSel: tranType 1 sells short, 2 sells
// the long position in ledger element `slot` (0: the player picks it).
void FrontSellCommod(GameState& g, int32_t tranType, int32_t seller, int32_t slot);

}  // namespace tess
