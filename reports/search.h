// The company database search.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Runs the database search dialog; picking a company from its results may
// change Selected.
void ShowDBSearch(GameState& g, int32_t mode);
// Lists the companies meeting the last search's criteria (mode 3); 0 when
// no criteria have been entered yet, else 1.
int32_t SearchDisplay(GameState& g, int32_t mode);

}  // namespace tess
