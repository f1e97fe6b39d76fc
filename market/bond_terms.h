// The terms a bond descriptor gives, and the descriptor they were read from.
#pragma once

#include <cstdint>
#include <string>

namespace tess {

// The terms of "2031@07.25" or "2031cv|125.50|@04.00".
struct BondTerms {
  int32_t maturity = 0;  // year
  double coupon = 0;     // percent a year
  bool convertible = false;
  double level = 0;      // company value at which conversion is worth par
};

// Terms read once and kept beside the descriptor: they are read again only
// when the descriptor no longer equals `text`.
struct KnownTerms {
  std::string text;
  BondTerms terms;
  bool read = false;
};

}  // namespace tess
