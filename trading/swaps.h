// Corporate income and costs from swaps, hedges, stored commodities and fund
// advice, as the earnings projection asks for them.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"

namespace tess {

// N's result of its interest-rate swaps for the quarter; mode "P" projects
// it and changes nothing.
double SwapSettlement(GameState& g, int32_t N, const std::string& mode);

// N's yearly storage and insurance cost of its stored commodities.
double StorageCost(GameState& g, int32_t N);

// The weighted unrealised result of N's futures positions in its
// industry's commodities.
double ProjHedgeIncome(GameState& g, int32_t N);

// The quarterly management fees adviser N earns from the active funds it
// advises.
double AdviserFeeIncome(GameState& g, int32_t N);

}  // namespace tess
