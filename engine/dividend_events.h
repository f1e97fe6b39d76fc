// Dividend cuts and raises announced between the quarter closes.
#pragma once

#include "core/game_state.h"

namespace tess {

void DividendCuts(GameState& g);
void DividendRaises(GameState& g);

}  // namespace tess
