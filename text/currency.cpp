/*
 * Implements the checked side of the money type: storing, negating, adding and subtracting raise
 * an overflow error instead of wrapping, and the text form is built from the integer count alone.
 */
#include "text/currency.h"

#include <cmath>
#include <cstdlib>

#include "core/errors.h"

namespace tess::text {

Currency::Currency(double v) {
  if (std::isnan(v)) Raise(kErrOverflow, "NaN stored into a currency cell");
  // 0.03125 scales to 312.5 and is stored as 312, the even neighbour.
  const double r = std::nearbyint(v * kScale);  // halves to even
  // The bounds lie just inside the 64-bit range, so the cast below is defined; infinities fail
  // here too.
  if (!(r > -9.2e18 && r < 9.2e18)) Raise(kErrOverflow, "value does not fit a currency cell");
  raw_ = static_cast<int64_t>(r);
}

std::string Currency::ToText() const {
  // Negating as unsigned also works for INT64_MIN, which has no positive counterpart.
  const uint64_t magnitude = raw_ < 0 ? 0 - static_cast<uint64_t>(raw_) : raw_;
  std::string out = raw_ < 0 ? "-" : "";
  out += std::to_string(magnitude / kScale);
  std::string fraction = std::to_string(magnitude % kScale);
  // For 12.0345 the remainder is 345, padded to "0345".
  fraction.insert(0, 4 - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

Currency Currency::operator-() const {
  if (raw_ == INT64_MIN) Raise(kErrOverflow, "currency negation overflows");
  return FromRaw(-raw_);
}

Currency& Currency::operator+=(Currency other) {
  int64_t sum;
  if (__builtin_add_overflow(raw_, other.raw_, &sum)) Raise(kErrOverflow, "currency sum overflows");
  raw_ = sum;
  return *this;
}

Currency& Currency::operator-=(Currency other) {
  int64_t difference;
  if (__builtin_sub_overflow(raw_, other.raw_, &difference))
    Raise(kErrOverflow, "currency difference overflows");
  raw_ = difference;
  return *this;
}

Currency operator/(Currency a, double d) { return Currency(Div(a.ToDouble(), d)); }

}  // namespace tess::text
