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

// A private placement: pct percent (5..49) of new stock of N sold for
// `amount` (millions) to `buyer`, a corporation already holding N. The
// buyer pays, borrowing from its bank what its cash lacks; N is credited;
// the buyer's stake gains what it bought and every stake is diluted, so
// that the stakes in N sum to no more than 100. False when N may not sell
// stock now (as for a public offering) or the buyer holds none of it; then
// nothing changes.
bool PlaceStock(GameState& g, int32_t N, int32_t pct, int32_t buyer, double amount);

// The goodwill write-down of company N for the period, 0 when none is due.
// Mode 1 only projects it: nothing changes and no headline is made.
double GetGdWillCharge(GameState& g, int32_t N, int32_t mode);

}  // namespace tess
