// Credit ratings and borrowing rates.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Rates entity X from the valuation cells NetWorth, TotalDebt and
// TotalAssets as they stand: writes RatingText, CredRating(X), LoanRate and,
// for a bank, InterbankRate. A corporation that is not active is left alone.
void GetCredRating(GameState& g, int32_t X);

}  // namespace tess
