// The current player's margin loan: borrowing on request, repaying, and the
// financing of a purchase that costs more than the cash.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Asks the broker for a margin loan.
void BorrowOnMargin(GameState& g);
// Repays margin debt from cash (the menu passes 1; the value is not used).
void RepayMarginLoan(GameState& g, int32_t mode);
// Borrows `amount`, the purchase total less the cash (a negative cash
// balance included), for the purchase a desk is about to book: 6 when the
// money is in the cash, 7 when the credit is short or the player declines,
// 0 when the current player is not active or the amount is not above 0.
// CreditAvail must be fresh from CorpInfoItems(PLAYER).
int32_t TransactionFinancing(GameState& g, double amount);

}  // namespace tess
