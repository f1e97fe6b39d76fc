// The four-decimal fixed-point kind that money cells use: a 64-bit count of
// ten-thousandths, so sums of amounts are exact.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace tess::text {

class Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  // A real stored into a money cell: rounded half to even at the fourth
  // decimal. Raises Overflow (6) when it does not fit.
  Currency(double v);  // NOLINT: implicit, as a store into the cell
  static constexpr Currency FromRaw(int64_t ten_thousandths) { return Currency(ten_thousandths, 0); }

  constexpr int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / kScale; }
  explicit operator double() const { return ToDouble(); }

  // Exact decimal text: "-" for negatives, no trailing zeros, no point for a
  // whole amount ("1234.5", "-0.0001", "12").
  std::string ToText() const;

  // Exact sums and differences; Overflow (6) instead of wrapping.
  Currency operator-() const;
  Currency& operator+=(Currency other);
  Currency& operator-=(Currency other);
  friend Currency operator+(Currency a, Currency b) { return a += b; }
  friend Currency operator-(Currency a, Currency b) { return a -= b; }

  // Scaled by a real and stored back: rounded as a store into the cell.
  friend Currency operator*(Currency a, double f) { return Currency(a.ToDouble() * f); }
  friend Currency operator*(double f, Currency a) { return a * f; }
  // Division by zero raises the game's division error.
  friend Currency operator/(Currency a, double d);

  friend constexpr auto operator<=>(Currency, Currency) = default;
  friend constexpr bool operator==(Currency, Currency) = default;

 private:
  constexpr Currency(int64_t raw, int) : raw_(raw) {}
  int64_t raw_ = 0;
};

}  // namespace tess::text
