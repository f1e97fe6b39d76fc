// The futures ledger as the saved game needs it.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Revalues the futures positions of `entity` (0: every holder in the
// ledger) and settles the change in value between cash and CommodMargin.
void MarkFuturesToMarket(GameState& g, int32_t& entity);

}  // namespace tess
