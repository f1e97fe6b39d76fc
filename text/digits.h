// Internal: the decimal digits of a binary floating-point value, shared by
// the number texts, the digit masks and the record writer.
#pragma once

#include <cmath>
#include <string>

namespace tess::text {

// A value as sign, significant digits and power of ten: the value is
// d[0].d[1]d[2]... x 10^exponent. Trailing zeros are removed; zero is "0"
// with exponent 0 and no sign.
struct Digits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// Rounded to `significant` digits (the nearest, as the C library rounds).
Digits ScientificDigits(double v, int significant);
Digits ScientificDigits(float v, int significant);

// The fewest digits that read back as exactly the same single, or extended
// value.
Digits ShortestDigits(float v);
Digits ShortestDigits(long double v);

// Plain form when it needs at most `max_digits` digits, else "d.dddE+NN".
std::string LayoutDigits(const Digits& d, int max_digits);

// |v| x 10^decimals rounded half away from zero on v's 15-digit decimal
// form, as a decimal digit string ("0" for zero): the digits a mask of
// `decimals` decimals shows.
std::string RoundedDigits(double v, int decimals);

// The same digits, always taken from the 15-digit text of v: the slow path
// that RoundedDigits takes near a tie, for values of 2^40 or more at the
// scale, and for more than 9 decimals.
std::string RoundedDigitsByText(double v, int decimals);

inline constexpr double kDecimalScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// 10^decimals for decimals 0..9.
inline double DecimalScale(int decimals) { return kDecimalScale[decimals]; }

// RoundedWhole's answer for a x 10^decimals = below + head + lo (exactly)
// lying near a tie: the tie lies on the grid of a's 15-digit form, which
// rounds up to it unless a lies more than half a unit of that grid below
// it. False where a is too near that half unit to tell.
bool NearTieWhole(double a, int decimals, double head, double lo, double below, double& whole);

// The whole number RoundedDigits stands for, by arithmetic alone: false when
// a (0 or more, finite) is too large at the scale, `decimals` is outside
// 0..9, or a x 10^decimals lies so near a tie that its 15-digit form may
// round the other way. Inline, as the cash-flow projections round every
// figure through it.
inline bool RoundedWhole(double a, int decimals, double& whole) {
  if (decimals < 0 || decimals > 9) return false;
  const double scale = kDecimalScale[decimals];
  const double hi = a * scale;  // a * scale is exactly hi + lo
  if (!(hi < 0x1p40)) return false;
  const double below = std::floor(hi);
  const double head = hi - below;  // exact
  // The 15-digit form moves the value by at most 5e-15 of itself: only a
  // value that close to a tie can round otherwise than it lies.
  const double near = hi * 1e-14 + 1e-9;
  // lo is below hi x 2^-53, a hundredth of `near`: twice `near` away from
  // the tie, it can move neither the side nor the nearness, and the exact
  // product (a call to the library's fma) is not needed.
  if (std::fabs(head - 0.5) > 2 * near) {
    whole = head > 0.5 ? below + 1 : below;
    return true;
  }
  const double lo = std::fma(a, scale, -hi);
  const double frac = head + lo;
  if (std::fabs(frac - 0.5) <= near) return NearTieWhole(a, decimals, head, lo, below, whole);
  whole = frac > 0.5 ? below + 1 : below;
  return true;
}

}  // namespace tess::text
