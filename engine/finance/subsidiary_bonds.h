// A subsidiary's bond issue before it is liquidated into its parent.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Leaves subsidiary T without bonds before parent P absorbs it: P takes the
// issue over, T or P retires its own issue first, or the two issues are
// combined or exchanged. Returns false when T's bondholders block the
// liquidation (the headline says so); calls and buy-backs made on the way
// stay made.
bool ResolveSubsidiaryBonds(GameState& g, int32_t P, int32_t T);

}  // namespace tess
