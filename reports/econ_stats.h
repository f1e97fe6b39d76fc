// The economic statistics page: growth, rates, bond prices, housing, taxes,
// crude oil, the stock index and the national debt, with footnotes.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Shows the page in the report window. No line links anywhere and nothing
// in the game changes.
void EconStats(GameState& g);

}  // namespace tess
