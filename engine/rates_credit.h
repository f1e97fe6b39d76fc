// Rates, credit and demand steps between the economic new years.
#pragma once

#include "core/game_state.h"

namespace tess {

void RatingSpread(GameState& g);        // the tick's company's rating and spread news
void DeficitSpending(GameState& g);     // the government's deficit spending
void IndexDivisorNotice(GameState& g);  // the first quarter's note on the stock index

}  // namespace tess
