// The gold price and its inflation drift.
#pragma once

#include "shell/game_state.h"

namespace tess {

// The gold price without its drift, at least 250; recomputes GoldDrift from
// the years played (none in the first three years of a game). A drift of 0
// found later than ten years into a game (a game saved before the drift
// existed) devalues the dollar once: gold jumps by the whole drift.
double GoldBasePrice(GameState& g);

// Confiscates the physical gold of players and companies against `percent`
// of its value in cash; the last owner, 0 when nothing was confiscated.
int32_t ConfiscateGold(GameState& g, int32_t percent);

}  // namespace tess
