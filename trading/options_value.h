// The value of an entity's option positions, as valuation asks for it.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Sets OptionsVal (net value of the entity's options, shorts negative),
// LongOptVal (the long ones alone) and CiExt4 (the signed cost total).
void GetOptionsPortfolVal(GameState& g, int32_t entity);

}  // namespace tess
