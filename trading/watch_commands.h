// The watch-list window's commands on the current player's list.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Lists the watch list with clickable lines: mode 1 makes the stock clicked
// the Selected company, any other mode removes it from the list.
int32_t PickFromWatchList(GameState& g, int32_t mode);
// Empties the list once the player confirms.
void ClearWatchList(GameState& g);
// Adds every stock the player holds, long or short, or holds through
// convertible bonds or options.
void WatchAllHoldings(GameState& g);

}  // namespace tess
