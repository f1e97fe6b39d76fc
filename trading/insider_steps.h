// What becomes of a bought tip: the rumours and the earnings surprise, the
// merger rumours at the quarter closes, and the regulator's investigations
// with their trial.
#pragma once

#include "shell/game_state.h"

namespace tess {

// At each quarter close (after the calendar rolled): the tip's consistency,
// a waiting merger tip's rumours, the earnings tip's end and surprise, and,
// while nobody holds a tip, the regulator's pass over the players.
void InsiderQuarterStep(GameState& g);

// The earnings tip on the tipped company's tick and at the quarter close of
// its surprise quarter: rumours, the surprise and the outcome.
void InsiderRumors(GameState& g);

// The trial of IndictedPlayer: acquittal, dropped charges or a fine.
void InsiderTradingTrial(GameState& g);

}  // namespace tess
