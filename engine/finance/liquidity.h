// Raising cash when an entity's cash is negative: borrowing on the open
// credit line and selling bonds and stock.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Values an active entity other than a bank (CorpInfoItems) and covers its
// negative cash from the borrowing capacity still open (CreditAvail, which
// falls by the draw). On its own turn (COCNT) an insurer, company or fund
// draws an extra out of what capacity is left. Cash and Loan rise by the
// draw; a corporation's lender (CurLender) pays it out of its cash, a
// player's margin credit comes from no bank. Returns the amount drawn.
double DrawCredit(GameState& g, int32_t entity);

// Sells the entity's government bonds (kind 1) or corporate bond holdings
// (kind 2) until its cash is no longer negative; returns a bond-sale figure
// that the caller hands back on its next call.
double BondLiq(GameState& g, int32_t entity, int32_t kind, double figure1 = 0, double figure2 = 0);

// Sells the entity's stock holdings slot by slot, lot by lot, while its
// cash is negative: a player's large block is sold at a discount, and a
// corporation's sales press the price of the company sold. Every holding
// examined costs an insurer 3 points of growth. Returns the companies sold,
// each as its number followed by "^".
std::string StockLiq(GameState& g, int32_t entity);

}  // namespace tess
