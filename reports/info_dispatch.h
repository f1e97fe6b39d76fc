// The information submenu's report dispatcher.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Runs report button k (1..13) of the submenu kind InfoMode.
void InfoMenuChoice(GameState& g, int32_t k);

}  // namespace tess
