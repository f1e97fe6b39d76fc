// Economy steps of the events that the market model calls.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Sets CreditMultiple, the corporate loan limit as a multiple of adjusted
// net worth, from the posted prime rate: 2.5 at ordinary rates, up to 3.0
// when money is cheap and down to 2.0 when it is dear; one less below the
// highest difficulty. When the multiple moves and the long-bond yield bears
// the move out, the banks' change of heart is left in the headline buffer.
void CreditLimits(GameState& g);

}  // namespace tess
