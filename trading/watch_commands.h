// The watch-list window's commands on the current player's list.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Lists the watch list with clickable lines and returns the company clicked
// (0 none): mode 1 makes it the Selected company, mode 0 picks the stock to
// remove from the list.
int32_t PickFromWatchList(GameState& g, int32_t mode);
// Empties the list, asking first when it holds five stocks or more.
void ClearWatchList(GameState& g);
// Adds every stock the player holds, long or short, or holds through
// convertible bonds or options.
void WatchAllHoldings(GameState& g);
// A click on a row's name label (its control id): selects the row's company.
// False for any other control.
bool WatchRowClick(GameState& g, int id);

}  // namespace tess
