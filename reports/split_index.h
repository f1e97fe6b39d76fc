// Keeping the Global Stock Index at a readable level.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Above 90,000 the index divisor grows five times (the index and its history
// fall to a fifth); below 1,000 the reverse. Open stock-index futures follow.
void SplitIndex(GameState& g);

}  // namespace tess
