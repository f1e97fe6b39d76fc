// The market cycle and its reversals, the policy reaction, and the news of
// companies turning profitable.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

void MonetaryNews(GameState& g);  // the market-cycle and policy step
// With tick 0 arms a streak test (ReversalTick); with a tick runs the test.
void MarketReversal(GameState& g, int32_t tick);
void MarketMove(GameState& g);             // the move due at |MarketMoveTick|
void BackgroundCheckNotice(GameState& g);  // the welcome notice of a new game
void ProfitabilityNews(GameState& g);      // chronic loss makers turn around

// Arms the first-year futures check from the current player's stock-index
// futures (at most 5 counted): two or more set IndexFuturesCount to a draw
// from their number to 8 when it is 0; none clears it.
void CountIndexFutures(GameState& g);
// The bear and bull years of a game longer than 14 years, "b1|b2|u1|u2";
// empty when the game is too short or the draw gives no bull period.
std::string DrawMarketCycle(GameState& g);

}  // namespace tess
