// The new-year scenarios and the monetary policy of the economic year.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Draws and runs the year's news scenario; returns its effect code for the
// new year (0 none).
int32_t NewYrScen(GameState& g);

// Sets the year's growth, oil, policy-rate, economy and commodity targets
// from the effect code (0: a settings number is drawn, or one time in three
// last year's stays), and turns the central bank's policy with a headline.
void NewYearSets(GameState& g, int32_t code);

}  // namespace tess
