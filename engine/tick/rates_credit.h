// Rates, credit and demand steps between the economic new years (the rate
// step, CutDemand and ShaveGrowth are in events.h, CreditLimits in story.h).
#pragma once

#include "shell/game_state.h"

namespace tess {

// One time in three, for the corporation of the previous tick: takes the
// census of credit ratings (every 251 entities) and nudges the company's
// growth so that over- or under-represented rating classes even out.
void RatingSpread(GameState& g);
// At COCNT 610 or 1280 in a deep recession or a boom: the government
// stimulates or the central bank restrains, with a headline.
void DeficitSpending(GameState& g);
// In the first quarter of a game: rebases a stock index outside 4850..5150
// to 5000 and tells the player.
void IndexDivisorNotice(GameState& g);

}  // namespace tess
