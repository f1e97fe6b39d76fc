// Government bonds held by banks, insurers and funds.
#pragma once

#include "core/game_state.h"

namespace tess {

// Pays the quarter's coupon on every holding of government bonds.
void TBondInterest(GameState& g);

}  // namespace tess
