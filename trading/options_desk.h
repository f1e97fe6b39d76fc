// The player's options desk and option listing.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Opens the options desk for the current player and the Selected company
// and returns once it is closed; a trade counts in TurnTrades.
void OptionsDesk(GameState& g, int32_t mode);
// Lists the option positions of `holder` in the report window. Mode 0 lists
// them all, in sections of long calls, long puts, short calls and short puts,
// and a click makes the line's company the selected one; modes 1..4 list only
// that section (long calls, long puts, short calls, short puts), with a
// company above 10 only the records on it, as a pick list. Returns what the
// click picked (the ledger record number in modes 1..4), 0 for none. A holder
// with no option at all gets a notice instead of an empty mode-0 list.
int32_t ListOptions(GameState& g, int32_t holder, int32_t mode, int32_t company);

}  // namespace tess
