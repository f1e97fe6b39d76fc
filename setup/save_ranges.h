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

}  // namespace tess::save
