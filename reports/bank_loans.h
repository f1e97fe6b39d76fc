// The loan book of a bank: its business borrowers, its consumer, mortgage
// and subprime portfolios and its interbank loan.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Shows the loan portfolio of the Selected bank (11..85) in the report
// window: each borrower with its debt, credit rating, share of the bank's
// whole portfolio and rate, in name order, linked to the borrower. The
// argument is not read. Changes no loan.
void ListLoans(GameState& g, int32_t unused = 0);

}  // namespace tess
