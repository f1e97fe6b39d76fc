// Small routines of the market model that many subsystems call.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Recaptures into the holder's results the negative cost basis of a stake in
// `held` below 80 %; b is the holder, or 0..10 to look at every corporation.
void RecaptureExcessLoss(GameState& g, int32_t held, int32_t b);

}  // namespace tess
