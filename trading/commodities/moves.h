// The moves of each commodity that MoveCommodities makes in turn: a price
// step toward the target, the commodity's own economic rules for price,
// target and band, then its carry update.
#pragma once

#include "shell/game_state.h"

namespace tess::commod {

void MoveOil(GameState& g);
void MoveGold(GameState& g);
void MoveSilver(GameState& g);
void MoveWheat(GameState& g);
void MoveCorn(GameState& g);

}  // namespace tess::commod
