// The count of active corporations.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Sets ActiveCorps to the number of corporations 11..1600 that are active.
// The routines that end a corporation lower it themselves.
void CountActiveCorps(GameState& g);

}  // namespace tess
