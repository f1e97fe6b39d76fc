// The symbol entry box: asks for a stock symbol, a number or a text.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Asks with the prompt texts InfoText1 and InfoText2; the answer goes to
// DlgResult ("Cancel" when cancelled). Code 2 asks for the number of players
// and stores it in NumPlayers.
void InBox(GameState& g, int32_t code);

}  // namespace tess
