// Raising an entity's negative cash from its bank line before a report
// shows its books.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// When Cash(entity) is negative and the credit left by the last
// CorpInfoItems (CreditAvail) exceeds the deficit D, the entity borrows from
// its lender CurLender: D plus `cushion` x D when the credit covers that too,
// else D alone. The loan grows and the lender's cash falls by the same
// amount. A cushion of 0.05 leaves 5% of the deficit as positive cash.
void CoverOverdraft(GameState& g, int32_t entity, double cushion);

}  // namespace tess
