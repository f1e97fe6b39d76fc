// The per-tick liquidity alert of corporations.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Looks at the corporation half a cycle from the one in turn and warns the
// human player in turn when it heads for a cash shortage (status 7 or 8)
// and the player holds a position that loses by its failure, or it is the
// selected or previously selected company; offers its projection and to
// select it, and marks a company with business to sell for an asset sale
// (CashStep). A company is not warned of again while among the last three.
void CashFlowAlert(GameState& g);

}  // namespace tess
