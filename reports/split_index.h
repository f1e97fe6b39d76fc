// Keeping the Global Stock Index at a readable level.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Above 90,000 the index divisor grows five times (the index and its history
// fall to a fifth); below 1,000 the reverse. Open stock-index futures follow.
void SplitIndex(GameState& g);

enum class IndexSplits { kTold, kQuiet };

// Whether splits bring an index of `index` into their band: a positive number.
bool SplitsReach(double index);

// Splits or reverse splits the index as often as it takes to bring it
// inside 1,000 to 90,000, each time as SplitIndex does, `kTold` with its
// notice; false, changing nothing, for an index that is no positive number,
// which no split brings back.
bool SplitIntoBand(GameState& g, IndexSplits splits);

// Brings the index, as its members' market value over the divisor puts it,
// back inside the levels the screen's refresh takes as sound (kIndexFloor
// to kIndexCeiling) with SplitIntoBand. Play can carry the members' value
// far between two refreshes (a company's price driven to its top). A
// divisor of 0 or less, which the refresh sets anew, and a level that is no
// positive number are left as they are.
void HoldIndexInItsBand(GameState& g, IndexSplits splits);

}  // namespace tess
