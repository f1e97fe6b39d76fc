// The news of a corporation's quarterly earnings, pieces of the earnings
// step: the earnings headline, the stock's piece of the ticker line, and
// the surprise against the estimate.
#pragma once

#include "engine/tick/tick_context.h"
#include "shell/game_state.h"

namespace tess {

// Composes "<SYM> (Q3) earnings of ..." and leaves it pending.
void EarningsHeadline(GameState& g, TickContext& t);
// Quotes the stock (splitting it first when it is dear and no player holds
// it) and may add it to the ticker line.
void TickerPiece(GameState& g, TickContext& t);
// Earnings well off the estimate move the price and sentiment and make news.
void EarningsSurprise(GameState& g, TickContext& t);

}  // namespace tess
