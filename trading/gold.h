// The gold price and its inflation drift.
#pragma once

#include "core/game_state.h"

namespace tess {

// The gold price without its drift; recomputes GoldDrift from the years
// played (none in the first three years of a game).
double GoldBasePrice(GameState& g);

}  // namespace tess
