// What each field of a saved game may hold. The reader refuses a file with
// a value outside its field's range, so that no value a game cannot reach
// gets into the tables and fails later, far from the file that brought it.
#pragma once

#include <cfloat>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/entity_ranges.h"

namespace tess::save {

// The values a number field may hold, both ends included.
struct Range {
  long double lo;
  long double hi;
  bool Holds(long double v) const { return v >= lo && v <= hi; }
};

// Any amount the game's double cells can hold; every floating field has at
// least this range, extended cells included.
inline constexpr Range kAnyAmount{-DBL_MAX, DBL_MAX};
inline constexpr Range kFlag{0, 1};
inline constexpr Range kStatus{0, 2};              // 0 free, 1 active, 2 gone
inline constexpr Range kCreditRating{0, 10};       // 10 AAA .. 1 D, 0 insolvent
inline constexpr Range kCryptoBanState{-1, 2};     // -1 rumour, 0 none, 1 banned, 2 never
inline constexpr Range kCoinPrice{0, INT32_MAX};   // whole dollars a coin
// Funds charge 0.2 to 1.0 percent; a reward can lift a fee once by 0.2 from
// just below 0.9, and 0 is a fund without an adviser.
inline constexpr Range kFundFeeRate{0, 1.2};

// How one field of a ledger record is checked.
enum class FieldKind {
  kWhole,   // a whole number within the range
  kNonZero, // a whole number within the range other than 0
  kNumber,  // a finite number within the range
  kWord,    // one of the words
  kHolder,  // an entity: a player of the game or a corporation
};

struct FieldRule {
  FieldKind kind;
  Range range{0, 0};
  // Words the field may hold instead of a number (for kWord: the only ones).
  std::vector<std::string_view> words{};
};

// A ledger's records: their fields joined by "|", in order.
struct LedgerShape {
  std::string name;  // as the player reads it in a notice
  std::vector<FieldRule> fields;
};

const LedgerShape& OptionShape();
const LedgerShape& FuturesShape();
const LedgerShape& SwapShape();
const LedgerShape& PhysicalShape();
const LedgerShape& OffersShape();

// Raises the read error of the first field of `record` outside its rule:
// Type mismatch for a wrong field count or a field that is not a number,
// Overflow for a number too large for a double, Out of range for one
// outside its range. An empty record (a free entry) passes.
void CheckLedgerRecord(const LedgerShape& shape, std::string_view record, int32_t players);

}  // namespace tess::save
