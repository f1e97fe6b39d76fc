// The five-year chart window.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Closes an open chart window and charts ChartEntity (callers pass 0).
void ChartWindow(GameState& g, int32_t mode);

}  // namespace tess
