// Expectations: analysts' estimate changes, the management drift of young
// companies and the analysts' industry grading wave.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Posts the pending headline, recomputes the projected earnings of the
// active companies and posts some analysts' estimate changes.
void EstimateChange(GameState& g);

// The management of the tick's company, when young and spending little,
// wears down once a year.
void MgmtDrift(GameState& g);
// The analysts' grading wave over one industry at a time (BubbleInd and
// BubbleStage).
void AnalystGrades(GameState& g);

}  // namespace tess
