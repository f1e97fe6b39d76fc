// Corporate actions, as the market model calls them.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The holder sells its whole stake in the company (mode 0 by decree, 1 for
// antitrust reasons, below 3 with an announcement pop-up).
void Divest(GameState& g, int32_t company, int32_t holder, int32_t mode);

}  // namespace tess
