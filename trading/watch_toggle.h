// Adding the selected company to the current player's watch list.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Mode 0 adds the selected company to the watch list or deletes it when it
// is listed; mode 1 only adds, and only while automatic adding is on.
void ToggleWatchList(GameState& g, int32_t mode);

}  // namespace tess
