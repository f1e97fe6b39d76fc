// Subsidiaries wound up into their parent.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Parent P absorbs its subsidiary T.
void Liquidate(GameState& g, int32_t P, int32_t T);

}  // namespace tess
