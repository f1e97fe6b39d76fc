// The quarterly entity pass: one entity's quarterly turn per tick.
#pragma once

#include "core/game_state.h"

namespace tess {

// Advances COCNT and gives the entity at that position its quarterly turn;
// after position 1600 the pass starts again at 1.
void BigLoop(GameState& g);

}  // namespace tess
