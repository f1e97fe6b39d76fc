// Stock-for-stock mergers between two corporations, from the offer to the
// settlement in one call.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Acquirer A offers its stock for all of target T at `premium` percent over
// T's price (0 or less: a premium of 15..50 is drawn and written back). The
// target's holders vote, the current player through a Yes/No box; the
// government may block or bar the combination. Every outcome past the
// costing charges the proposer merger costs. All four arguments are in-out:
// `mode` always becomes 2, and when T owned more of A than A of T the two
// exchange roles, so the caller's A and T name the survivor and the target
// afterwards. On completion T is liquidated into A or left a wholly owned
// subsidiary.
void ExecuteMerger(GameState& g, int32_t& A, int32_t& T, int32_t& mode, int32_t& premium);

}  // namespace tess
