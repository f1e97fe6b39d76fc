// Sales forced on weak companies: asset sales by the weak sister, random
// liquidations and stake sales.
#pragma once

#include "core/game_state.h"

namespace tess {

void RandLiq(GameState& g);        // a small company may be wound up
void WeakSist(GameState& g);       // the tick's company may buy the weak sister's assets
void RandStakeSale(GameState& g);  // a corporation may sell a stake on the market

}  // namespace tess
