// One record of the swap ledger: long party|short party|fixed rate|basis|
// start|expiry|notional. Its fields read into a Record, the texts the game
// writes, the values each field may hold, and the quarter dates the swap
// routines compare.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <vector>

#include "shell/game_state.h"
#include "trading/ledger_fields.h"
#include "trading/swaps/swap_fields.h"

namespace tess::swaps {

Record Parse(std::string_view text);

// A swap as its creation agrees it.
struct Terms {
  int32_t long_party = 0;
  int32_t short_party = 0;
  std::string fixed;        // the rate as quoted, or a mark while it is quoted
  std::string basis;        // "P", "L" or "S"
  float start = 0;          // year + quarter / 10
  float expiry = 0;
  int64_t notional = 0;     // millions
};

// The record of a swap: the numbers in their shortest form, the dates as
// the singles they are.
std::string RecordText(const Terms& t);

// The record `text` with its parties `long_party` and `short_party`, the
// other fields as written.
std::string WithParties(const std::string& text, int32_t long_party, int32_t short_party);

// The fields of a record and the values each may hold.
const LedgerShape& Shape();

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
