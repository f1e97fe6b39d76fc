// Storylines that run over several quarters: the mortgage crisis, the
// technology bubble, the pandemic, the peak-oil crisis, and the clean-up and
// asbestos liabilities.
#pragma once

#include "shell/game_state.h"

namespace tess {

void SubprimeCrisis(GameState& g);   // the mortgage crisis's quarterly step
void BubbleChange(GameState& g);     // the bubble grows, bursts or fades
void Epidemic(GameState& g);         // the pandemic's yearly stage
void PeakOil(GameState& g);          // the oil crisis's yearly course
void SuperfundCosts(GameState& g);   // SuperfundCorp pays for the clean-up
void AsbestosReserve(GameState& g);  // the asbestos company adds to its reserve

}  // namespace tess
