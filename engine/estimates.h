// Analysts' estimate changes.
#pragma once

#include "core/game_state.h"

namespace tess {

// Posts the pending headline, recomputes the projected earnings of the
// active companies and posts some analysts' estimate changes.
void EstimateChange(GameState& g);

// The management of the tick's company drifts up or down.
void MgmtDrift(GameState& g);
// The analysts grade an industry.
void AnalystGrades(GameState& g);

}  // namespace tess
