// A bank short of cash: the remedies tried one after another until its
// cash is no longer negative, and the forced sale of subprime securities.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Works through the remedies for bank B (11..85) with negative cash: loan
// sales, bond and stock issues, loan calls and capital injections; a bank
// still short ends with its lending frozen (CreditLine 1).
void BankDeficit(GameState& g, int32_t B);

// Bank or insurer S sells a quarter of its subprime securities at the
// discount its management earns, to another bank or insurer or the market.
void SubprimeTrade(GameState& g, int32_t S);

// Enters `entry` (a bank, negative after a private placement) in a slot of
// the recent-issuer list drawn at random, when that slot is empty.
void ListIssuerAtRandom(GameState& g, int32_t entry);

// The interbank ceiling: no bank owes its lending bank more than this.
inline constexpr double kInterbankCeiling = 2000;

}  // namespace tess
