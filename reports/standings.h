// The players' standings report.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Shows the standings in the report window; with NoGame "Y" they are the
// final standings, and a new record score goes to the high-score library.
void WhosAhead(GameState& g);

}  // namespace tess
