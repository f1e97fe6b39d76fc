// Events that strike single companies: the random good and bad news of a
// tick, and the finance events of banks, holding companies and firms in debt.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The random company and industry events of the tick.
void GoodBadEvents(GameState& g);

// Company n (the tick's entity) may restructure its debt.
void RecapDebt(GameState& g, int32_t n);
// Weak banks look for fresh capital.
void BankCapital(GameState& g);
// Company n (the tick's entity) recaptures an excess-loss account it no
// longer may carry.
void ExcessLossCheck(GameState& g, int32_t n);
// Two holding companies may merge; the tick's entity is one of them.
void MergeHC(GameState& g);

}  // namespace tess
