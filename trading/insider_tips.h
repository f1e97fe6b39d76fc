// The inside tip that a player may buy: one at a time in the whole game.
#pragma once

#include "core/game_state.h"

namespace tess {

// Ends the tip: InsiderMerger, InsiderEarn, TipPlayer, TipDue, TipExpiry and
// TipIndustry become 0. IndictedPlayer is not part of the tip and stays.
void ClearInsiderTip(GameState& g);

}  // namespace tess
