// The cheat menu, opened by a double click on the main window's logo.
#pragma once

#include "core/game_state.h"

namespace tess {

// Opens the cheat menu; outside a running game it refuses with a notice.
void CheatMenu(GameState& g);

}  // namespace tess
