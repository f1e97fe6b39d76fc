// Interest-rate swaps between corporations, and corporate income and costs
// from hedges, stored commodities and fund advice, as the earnings
// projection and the quarter close ask for them.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// The swap ledger (SwapLedger) holds one record a swap, seven fields joined
// by "|": the long party (receives the fixed rate), the short party, the
// fixed rate in percent with two decimals, the basis of the variable rate
// ("P" prime, "L" long bond, "S" short bond), the first and the last quarter
// of payments as year + quarter / 10, and the notional in millions.

// N's net swap receipt for the quarter at today's rates (received minus
// paid), nothing booked; mode "R" always gives it, any other mode gives 0
// until N's turn of this quarter's pass has come. N 0 settles every running
// swap at the quarter close, with its headlines, and returns 0.
double SwapSettlement(GameState& g, int32_t N, const std::string& mode);

// Mode 0: the notionals of every swap the entity is party to; any other
// mode: its net position, + where it is the long party, - where short.
// Summed and given in 64 bits: fifty swaps of a rich company in a currency
// of many units a dollar pass 2^31 millions.
int64_t SwapNotional(GameState& g, int32_t entity, int32_t mode);

// The other party of the entity's one swap; 0 when it has none or several.
int32_t SwapCounterparty(GameState& g, int32_t entity);

// Compacts the ledgers, then the first empty element among 1..995; 0 when
// none is free.
int32_t FreeSwapSlot(GameState& g);

// The fixed rate of a new swap (fields 1, 2 and 4..7 of `record` filled) as
// `party`, one of its two parties, is quoted it: masked "* ##.00".
std::string SwapFixedRate(GameState& g, const std::string& record, int32_t party);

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
