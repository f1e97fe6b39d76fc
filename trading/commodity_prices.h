// The commodity and rate figures of the market prices window.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Writes the prime rate, the two government bond yields and the spot prices
// of crude oil, gold, silver, wheat and corn into the market prices window
// (in the single-screen edition: its main window); nothing is written while
// the window is closed. Crude oil below $15 is first redrawn to $10..$13, a
// draw even with the window closed.
void ShowCommodPrices(GameState& g);

}  // namespace tess
