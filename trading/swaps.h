// Interest-rate swaps between corporations, and corporate income and costs
// from hedges, stored commodities and fund advice, as the earnings
// projection and the quarter close ask for them.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// N's result of its interest-rate swaps for the quarter; mode "P" projects
// it and changes nothing. N 0 settles every open swap at the quarter close.
double SwapSettlement(GameState& g, int32_t N, const std::string& mode);

// The swap payments booked since the last settlement: op 0 with entity 0
// clears them all, op 1 adds the amount (rounded) to the entity's total,
// op 2 returns the entity's total; anything else returns 0.
double SwapPayAccum(GameState& g, int32_t entity, int32_t op, double amount);

// N's yearly storage and insurance cost of its stored commodities.
double StorageCost(GameState& g, int32_t N);

// The weighted unrealised result of N's futures positions in its
// industry's commodities.
double ProjHedgeIncome(GameState& g, int32_t N);

// The quarterly management fees adviser N earns from the active funds it
// advises.
double AdviserFeeIncome(GameState& g, int32_t N);

// Mode 2: 1 when the entity is party to an interest-rate swap, else 0.
// Mode 1 cancels its swaps with a headline.
int32_t CancelSwaps(GameState& g, int32_t entity, int32_t mode);

// Moves every interest-rate swap of a liquidated company to its parent.
void TransferSwaps(GameState& g, int32_t from, int32_t to);

// Moves every swap on the long government bond to the short one, when the
// long issue becomes the short issue.
void RebaseSwapsToShort(GameState& g);

}  // namespace tess
