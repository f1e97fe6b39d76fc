// Vacating an entity slot: a slot is reset to the bare type of its range
// before it is reused, so nothing of its former occupant survives.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The entity type for which slot N is reserved: 1 banks (11-85), 2 insurers
// (86-130), 3..69 the operating industries, 70 holding companies
// (1471-1578), 71 funds (1579 on, and anything above 1600); 0 for players.
int16_t SlotIndustry(int32_t N);

// Resets slot N (11 or more) for reuse: its type becomes SlotIndustry(N),
// its money, results, holdings, history and option records as holder go.
// Its status, name, symbol, country, rating and summary stay, and so do
// other entities' positions in N; the callers settle those first.
void CleanCo(GameState& g, int32_t N);

// Readies free slot N (11 or more) for an entity that starts in it: CleanCo,
// and the government bonds, which CleanCo leaves and a saved game keeps of
// no slot out of the game, so that the newcomer inherits nothing of its
// predecessor and starts alike whether or not the game was saved and opened
// again since the slot fell free.
void CleanSlotForNewcomer(GameState& g, int32_t N);

}  // namespace tess
