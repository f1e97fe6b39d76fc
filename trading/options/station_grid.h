// What the station's window, its pricing and its strategy fill share: the
// grid's control numbers, the strike range and the 24-month expiry window
// the headings show, and the reading of an expiry text. Not for callers
// outside the station: they use trading/options/station.h.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess::station {

inline constexpr int kRows = 8;  // rows 1-4 puts, 5-8 calls
// Cell of row r (1..8) in a column: column + r.
enum : int {
  kBuySell = 1320,
  kStrike = 1330,
  kExpiry = 1340,
  kCount = 1350,
  kPrice = 1360,
  kStockCell = 1390,
  kStatus = 1446,
};

inline int32_t RowType(int row) { return row <= 4 ? 2 : 1; }  // put rows, then call rows

// The share price, the strike range and the expiry window of a company, and
// the keys (year + month / 12) of the window's first and last month.
struct Bounds {
  double price = 0;
  int32_t low = 0, high = 0;
  int32_t first_month = 0, first_year = 0;
  int32_t last_month = 0, last_year = 0;
  double first_key = 0, last_key = 0;
};
Bounds StationBounds(GameState& g, int32_t company);

// "07/2030": two-digit month, "/", the year.
std::string MonthYear(int32_t month, int32_t year);

enum class Expiry { kOk, kFormat, kRange };
// Reads "month/year" (a year of 3..99 is taken in the current century) and
// checks it against the window; month and year are set when it is kOk. A
// part that is no number in digits is out of format.
Expiry ReadExpiry(const GameState& g, const Bounds& b, const std::string& typed, int32_t& month, int32_t& year);

std::string Cell(GameState& g, int id);
void SetCell(GameState& g, int id, const std::string& text);

// Posts the legs of a strategy script (see OptionStrategyScript) to the
// grid: strikes at their factor of the whole share price within the strike
// range, `expiry` and `contracts` in every leg. With `stock_after_first` the
// first leg is followed by the purchase of 100 shares a contract and the
// script ends there. A faulty leg is reported in a box and still posted.
void PostScriptLegs(GameState& g, const std::string& script, bool stock_after_first, const Bounds& b,
                    const std::string& expiry, int64_t contracts);

// The notice of a full option ledger.
void LedgerFullNotice(GameState& g);

}  // namespace tess::station
