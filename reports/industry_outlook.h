// The industry outlook: a narrative of several paragraphs about one
// industry, from its supply and demand, its profitability, the economy,
// rates, commodity prices and the storylines.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Writes the outlook of industry IndNo into OutlookText, which stays empty
// for a number below 1 and for an industry without an active company. Runs
// the industry's supply-and-demand step twice (which may nudge its demand
// and growth target), clears PassVal1..PassVal3 and may advance Seed.
void IndOutLook(GameState& g, int16_t IndNo);

}  // namespace tess
