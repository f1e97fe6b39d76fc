// The gold price and its inflation drift.
#pragma once

#include "shell/game_state.h"

namespace tess {

// The gold price without its drift; recomputes GoldDrift from the years
// played (none in the first three years of a game).
double GoldBasePrice(GameState& g);

// Confiscates the physical gold of players and companies against `percent`
// of its value in cash; the last owner, 0 when nothing was confiscated.
int32_t ConfiscateGold(GameState& g, int32_t percent);

}  // namespace tess
