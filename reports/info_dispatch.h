// The information submenu's report dispatcher.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Runs report button k (1..13) of the submenu kind InfoMode, with the
// submenu hidden meanwhile. Returns the submenu to open again for a new
// selection (1 company, 2 industry and economy; 0 none), and has then
// closed the open one.
int16_t InfoMenuChoice(GameState& g, int32_t k);
// Runs the report of button k of the submenu kind InfoMode; returns the
// submenu to open again as InfoMenuChoice does.
int16_t ProcessAll(GameState& g, int32_t k);

}  // namespace tess
