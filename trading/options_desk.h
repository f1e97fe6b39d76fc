// The player's options desk and option listing.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Opens the options desk for the current player and the Selected company
// and returns once it is closed; a trade counts in TurnTrades.
void OptionsDesk(GameState& g, int32_t mode);
// Lists the option positions of `entity` in the report window.
int32_t ListOptions(GameState& g, int32_t entity, int32_t a, int32_t b);

}  // namespace tess
