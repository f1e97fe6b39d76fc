// Entity valuation and trading privileges.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Values entity X (player, bank, insurer, company or fund) into the result
// cells: assets by kind, TotalAssets, TotalDebt, NetWorth, AdjNetWorth, the
// accrued taxes, the lender and LoanOwed, a bank's loan book, CreditAvail
// and BorrowPower; rates it and prices its own bonds. A player may rise one
// trading level per call. X below 1 or a seat above NumPlayers changes
// nothing; an inactive entity leaves the cells reset.
void CorpInfoItems(GameState& g, int32_t X);

}  // namespace tess
