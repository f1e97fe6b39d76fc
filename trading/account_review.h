// The player account steps that the quarterly pass runs: the broker's review
// of an account and the quarter's step of the insider-trading investigations.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Mode 1: the periodic margin review; any other mode: the quarterly review.
// A player whose cash stays negative with no net worth left is knocked out
// ("...OUT...").
void PlayerAccountReview(GameState& g, int32_t player, int32_t mode);

// At each quarter close: the insider tip's consistency, tips coming due,
// rumours and the securities-fraud investigations.
void InsiderQuarterStep(GameState& g);

}  // namespace tess
