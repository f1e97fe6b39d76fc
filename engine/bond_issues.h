// Corporate bond issues.
#pragma once

#include "core/game_state.h"

namespace tess {

// The tick's company (COCNT) may issue bonds while money is cheap.
void RandBondIssue(GameState& g);

}  // namespace tess
