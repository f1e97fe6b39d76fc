// The cheat menu, opened by a double click on the main window's logo and by
// the chart window of the player's own record.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Opens the cheat menu; outside a running game it refuses with a notice.
void CheatMenu(GameState& g);

}  // namespace tess
