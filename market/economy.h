// Economic drift and special taxes: the per-tick economy step.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Moves GDP growth toward its target three times a quarter, decides on the
// health-care, carbon and oil windfall-profits taxes, and five times a
// quarter lets company sentiment fade and steps the industries' growth
// toward their targets (with the depression rules in a deep slump).
void MoveToTarget(GameState& g);

}  // namespace tess
