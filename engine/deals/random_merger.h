// Merger offers that arrive at random, their shareholder votes and the
// offers an insider tip foretold.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Mode 0 may announce an offer, mode 1 holds the vote due at MergerVoteTick,
// mode 2 announces the offer of the insider tip.
void RandomMerger(GameState& g, int32_t mode);

}  // namespace tess
