// The quarterly entity pass: one entity's quarterly turn per tick.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// One tick: advances COCNT (wrapping to 1 after 1600, with the automatic
// save), closes the quarter on the first tick after the players' own, re-prices
// one industry on even ticks, reviews the players' accounts mid-quarter and
// gives the entity at COCNT its turn. A run-time error ends the tick with one
// report naming "BigLoop"; the next tick takes the next entity.
void BigLoop(GameState& g);

// 2 when the controller of entity e is a computer player, else 0. A player
// (1..10) is first made its own controller.
int32_t IsComputerCode(GameState& g, int32_t& e);

}  // namespace tess
