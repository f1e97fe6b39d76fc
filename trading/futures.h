// The futures ledger as the rest of the game asks about and closes it.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Revalues the futures positions of `entity` (0: every holder in the
// ledger) and settles the change in value between cash and CommodMargin.
void MarkFuturesToMarket(GameState& g, int32_t& entity);

// Closes futures positions of an active entity other than a bank: mode 1
// one at a time until its cash is no longer negative, mode 2 all of them
// (flag 1 for both); returns the number closed.
int32_t CashInFutures(GameState& g, int32_t entity, int32_t mode, int32_t flag);

// The number of FuturesLedger records that `entity` owns (field 2).
int32_t CountFuturesPositions(GameState& g, int32_t entity);

// A player with negative cash and open futures: the margin-call notice and
// the closes the player chooses.
int32_t FuturesMarginCall(GameState& g, int32_t player);

// With a slot above 0, empties that element of FuturesLedger (the last
// record moves into it) and lowers the count.
void FuturesUpdate(GameState& g, const std::string& record, int32_t slot);

// Moves the futures positions of a liquidated company to its parent.
void TransferFutures(GameState& g, int32_t from, int32_t to);

}  // namespace tess
