// Raising cash when an entity's cash is negative: borrowing on the open
// credit line and selling bonds and stock.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"

namespace tess {

// Covers the negative cash of an active entity other than a bank from the
// borrowing capacity still open (CreditAvail, fresh from CorpInfoItems), up
// to the shortfall or the capacity, whichever is smaller; adds the amount
// to Cash and Loan and returns it.
double DrawCredit(GameState& g, int32_t entity);

// Sells the entity's government bonds (kind 1) or corporate bond holdings
// (kind 2) until its cash is no longer negative; returns a bond-sale figure
// that the caller hands back on its next call.
double BondLiq(GameState& g, int32_t entity, int32_t kind, double figure1 = 0, double figure2 = 0);

// Sells the entity's stock holdings slot by slot while its cash is
// negative; returns a text for the quarterly summary.
std::string StockLiq(GameState& g, int32_t entity);

}  // namespace tess
