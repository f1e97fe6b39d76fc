// Stock issues and goodwill charges of corporations, as the market model
// asks for them.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Issues new stock of N, the size in whole percent taken from PassVal1
// (which is cleared); sizes outside 5..49 do nothing. Mode 1 is a public
// offering.
void PubStockIssue(GameState& g, int32_t N, int32_t mode);

// The goodwill write-down of company N for the period, 0 when none is due.
// Mode 1 only projects it: nothing changes and no headline is made.
double GetGdWillCharge(GameState& g, int32_t N, int32_t mode);

}  // namespace tess
