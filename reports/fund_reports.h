// Reports on the exchange-traded funds.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Shows "EXCHANGE TRADED FUNDS INDUSTRY: FUND STRATEGIES" in the report
// window: the industry projection report's stand-in for the funds.
void FundStrategiesReport(GameState& g);

}  // namespace tess
