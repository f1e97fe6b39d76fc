// What became of a gone entity.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Tells the player in one notice what became of entity n when it is gone
// (ST 2): liquidated, merged into another company, or gone broke.
void Status2Mesg(GameState& g, int32_t n);

// Fetches a random remark from the remarks library into HumorText.
void GetRemark(GameState& g);

}  // namespace tess
