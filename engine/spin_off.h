// Spin-offs of subsidiaries to the parent's shareholders.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Parent P spins off its stake of D percent in subsidiary S; 1 when done,
// else 0.
int32_t SpinOff(GameState& g, int32_t P, int32_t S, int32_t D);

}  // namespace tess
