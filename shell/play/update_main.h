// The selected-stock line of the main window.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Shows the selected company (when one is selected) in the symbol box, the
// stock label and the stock line, and the date of its next report.
void UpdateMain(GameState& g);

}  // namespace tess
