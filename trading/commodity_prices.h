// The commodity and rate figures of the market prices window.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Writes the prime rate, the two government bond yields and the spot prices
// of crude oil, gold, silver, wheat and corn into the market prices window.
void ShowCommodPrices(GameState& g);

}  // namespace tess
