// Internal: the decimal digits of a binary floating-point value, shared by
// the number texts, the digit masks and the record writer.
#pragma once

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

}  // namespace tess::text
