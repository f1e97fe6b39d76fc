// One record of the swap ledger read into its fields, and the quarter dates
// the swap routines compare.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/game_state.h"

namespace tess::swaps {

struct Record {
  int32_t long_party = 0;   // receives the fixed rate
  int32_t short_party = 0;  // pays the fixed rate
  double fixed = 0;         // percent
  std::string basis;        // "P", "L" or "S"
  double start = 0;         // year + quarter / 10, four decimals
  double expiry = 0;
  double notional = 0;      // millions

  bool Party(int32_t e) const { return e == long_party || e == short_party; }
  int32_t Other(int32_t e) const { return e == long_party ? short_party : long_party; }
};

Record Parse(std::string_view text);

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
