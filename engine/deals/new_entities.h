// New banks, insurers and companies taking free entity slots.
// CreateInsurer and CreateNewCo are declared with the quarterly pass's other
// corporate actions in engine/corporate_services.h.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Gives `slot` (11 or more) the name, symbol and country of a dormant slot of
// entity type `type` (1 bank, 2 insurer, 3..70 an industry), drawn once near
// it; the dormant slot keeps the identity the new entity had. Returns the
// dormant slot, or 0 when the one draw found none (slot below 11 included).
int32_t FindDormantCo(GameState& g, int32_t slot, int16_t type);

// Founds a bank in `slot` with the capital in PassVal2 (cleared): a standard
// balance sheet, a bond issue while money is cheap, and the loans of troubled
// borrowers of other banks. Mode 0 drops the loan purchases' headlines.
void CreateBank(GameState& g, int32_t slot, int32_t mode);

// Founds a bank in the first free slot of 61..85, if any.
void BuyLoans(GameState& g);

}  // namespace tess
