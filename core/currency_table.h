// The currency table: each national currency a game can be played in, with
// its exchange rate, sign, unit word, names and whether its corporate
// amounts are shown in billions. The settings reader, the new game's
// currency step and the saved-game reader all consult it.
#pragma once

#include <span>
#include <string_view>

namespace tess {

// One row of the table; a null text leaves its cell as it is when the row
// is applied.
struct CurrencyRow {
  const char* code;
  float rate;  // units per U.S. dollar; thousands of units for the billion rows
  const char* sym;
  const char* unit;
  const char* name;
  const char* bank;
  bool billions;
};

// Every row, in the table's order.
std::span<const CurrencyRow> Currencies();

// The row of `code`, or null when the table has none.
const CurrencyRow* FindCurrency(std::string_view code);

// Whether the table has a row for `code`.
inline bool KnownCurrency(std::string_view code) { return FindCurrency(code) != nullptr; }

}  // namespace tess
