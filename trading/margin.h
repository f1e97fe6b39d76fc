// The current player's margin loan and price alerts, as the miscellaneous
// menu's buttons call them.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Asks the broker for a margin loan.
void BorrowOnMargin(GameState& g);
// Repays margin debt from cash (the menu passes 1).
void RepayMarginLoan(GameState& g, int32_t mode);
// Sets a price alert on the selected company.
void SetPriceAlert(GameState& g);

}  // namespace tess
