// Raising a negative cash balance from the entity's bank line before a
// report shows it.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// When the entity's Cash is negative and the credit still available
// (CreditAvail, as valuing the entity with CorpInfoItems left it) exceeds the
// deficit, the entity borrows the deficit from its lender CurLender: Loan
// goes up, the lender's Cash goes down by as much. With leaveShare above 0 it
// borrows (1 + leaveShare) x the deficit when the credit covers that too, so
// that share of the deficit is left as cash.
void CoverOverdraft(GameState& g, int32_t entity, double leaveShare);

}  // namespace tess
