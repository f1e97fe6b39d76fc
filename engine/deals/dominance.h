// Whether the government lets two corporations combine.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Reads and clears PassVal1 (acquirer A), PassVal2 (target T) and PassVal3.
// 1 when the combination is allowed, minus the industry where the combined
// group would dominate when barred (0 after a trapped error). A bar posts
// a headline unless `headline_mode` is 3 or such a headline is still
// listed; mode 3 also counts A-group companies that a player controls.
int32_t IndusDominance(GameState& g, int32_t& headline_mode);

}  // namespace tess
