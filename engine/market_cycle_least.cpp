// Least versions until the market cycle is built: each notes its call and
// changes nothing.
#include "engine/market_cycle.h"

namespace tess {

void MonetaryNews(GameState& g) { RecordCall(g, "MonetaryNews"); }

void MarketReversal(GameState& g, int32_t tick) { RecordCall(g, "MarketReversal", tick); }

void MarketMove(GameState& g) { RecordCall(g, "MarketMove"); }

void BackgroundCheckNotice(GameState& g) { RecordCall(g, "BackgroundCheckNotice"); }

void ProfitabilityNews(GameState& g) { RecordCall(g, "ProfitabilityNews"); }

}  // namespace tess
