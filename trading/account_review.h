// The broker's review of a player's account, which the quarterly pass runs.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Mode 1: the periodic margin review; any other mode: the quarterly review.
// A player whose cash stays negative with no net worth left is knocked out
// ("...OUT...").
void PlayerAccountReview(GameState& g, int32_t player, int32_t mode);

}  // namespace tess
