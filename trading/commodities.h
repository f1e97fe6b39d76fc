// Commodity prices: their bands and their movement.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Redraws the price bands of gold, silver, wheat and corn (those of a
// shocked market stay) and keeps spot prices and targets inside sensible
// limits; gold is left alone during a pandemic.
void CommodBands(GameState& g);
// One step of the commodity market: each spot price toward its target, each
// market's own rules, the futures carries, the month's histories of the
// market series and the prices shown.
void MoveCommodities(GameState& g);

}  // namespace tess
