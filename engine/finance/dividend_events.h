// Dividend cuts and raises announced between the quarter closes.
#pragma once

#include "shell/game_state.h"

namespace tess {

// At three ticks of the quarter, a third of the corporations each: a
// high-yield payer may cut or end its dividend.
void DividendCuts(GameState& g);
// A cash-rich company drawn at random (now and then the selected one) may
// buy stock and raise its dividend.
void DividendRaises(GameState& g);
// The same for candidate n.
void RaiseDividendFor(GameState& g, int32_t n);

}  // namespace tess
