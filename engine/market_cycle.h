// The market cycle and its reversals, the policy reaction, and the news of
// companies turning profitable.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

void MonetaryNews(GameState& g);  // the market-cycle and policy step
// With tick 0 arms a streak test (ReversalTick); with a tick runs the test.
void MarketReversal(GameState& g, int32_t tick);
void MarketMove(GameState& g);             // the move due at |MarketMoveTick|
void BackgroundCheckNotice(GameState& g);  // the welcome notice of a new game
void ProfitabilityNews(GameState& g);      // chronic loss makers turn around

}  // namespace tess
