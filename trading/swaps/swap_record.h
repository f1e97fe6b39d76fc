// One record of the swap ledger read into its fields, and the quarter dates
// the swap routines compare.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <vector>

#include "shell/game_state.h"
#include "trading/swaps/swap_fields.h"

namespace tess::swaps {


Record Parse(std::string_view text);

// The ledger's records by element (a default record for an empty element),
// read again only after the ledger may have changed; valid until the next
// call.
const std::vector<Record>& Records(GameState& g);

// A quarter date held with four decimals: the dates are written as singles
// (2027.3 reads back a little above the double 2027.3), so both sides of a
// comparison are rounded alike.
double QuarterDate(double date);

// Today as a quarter date: Year + 0.1 x Quarter.
double Today(const GameState& g);

// The variable rate of a basis today, in percent: the prime rate, the long
// or the short government bond's yield.
double VariableRate(const GameState& g, std::string_view basis);

// Empties element i and compacts the ledgers at once, so that the last
// record now stands in element i.
void DeleteAndCompact(GameState& g, long i);

}  // namespace tess::swaps
