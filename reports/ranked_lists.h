// Ranked lists of companies over the whole world, each line linked to its
// company.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Shows ranked list `mode` in the report window with PickWhat "ChangeCorp":
// 1 the companies holding 20 % or more of their industry's capacity, 2 the
// largest tax-loss carryovers, 3 the 100 largest cash balances, 4 the 100
// largest market capitalizations (funds never in 2..4). With no company to
// list it says so in a notice instead. The market-share list balances each
// industry's supply and demand on the way.
void DBLists(GameState& g, int32_t mode);

}  // namespace tess
