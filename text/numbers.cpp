#include "text/numbers.h"
#include "text/number_length.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "core/errors.h"
#include "text/digits.h"
#include "text/strings.h"

namespace tess::text {

int32_t CInt(double v) { return ToInt32(v); }

double RoundHalfEven(double v) { return std::nearbyint(v); }

double Int(double v) { return std::floor(v); }

double Fix(double v) { return std::trunc(v); }

std::string Str(double v) {
  const std::string digits = NumberText(v, 15);
  return digits[0] == '-' ? digits : " " + digits;
}

std::string Str(float v) {
  if (!std::isfinite(v)) Raise(kErrOverflow, "number text of an infinite value");
  const std::string digits = LayoutDigits(ScientificDigits(v, 7), 7);
  return digits[0] == '-' ? digits : " " + digits;
}

std::string Str(int32_t v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

std::string Str(int64_t v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

std::string NumberText(double v, int max_digits) {
  if (!std::isfinite(v)) Raise(kErrOverflow, "number text of an infinite value");
  // A whole number of at most 15 digits reads the same either way, and most
  // cells of a saved game are such numbers.
  static constexpr double kLimit[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (max_digits >= 1 && max_digits <= 15 && std::fabs(v) < kLimit[max_digits] && v == std::trunc(v))
    return std::to_string(static_cast<int64_t>(v));
  return LayoutDigits(ScientificDigits(v, max_digits), max_digits);
}

std::string SingleText(float v) {
  if (!std::isfinite(v)) Raise(kErrOverflow, "number text of an infinite value");
  return LayoutDigits(ShortestDigits(v), 15);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of `s` that forms a number.
size_t NumberPrefix(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t mantissa_digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++mantissa_digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissa_digits;
  }
  if (mantissa_digits == 0) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

// A sign and at most 15 digits, nothing else: a number that a double holds
// exactly, read without the library's general conversion ("-0" is -0 there
// as here).
bool WholeNumber(std::string_view s, double& v) {
  const bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  if (s.empty() || s.size() > 15) return false;
  int64_t n = 0;
  for (char c : s) {
    if (!IsDigit(c)) return false;
    n = 10 * n + (c - '0');
  }
  v = negative ? -static_cast<double>(n) : static_cast<double>(n);
  return true;
}

// A sign, and at most 15 digits with one point among them, nothing else:
// the digits as a whole number m and the count k of those after the point.
// m and 10^k are exact doubles, so m / 10^k, rounded once, is the nearest
// double to the decimal, as the library's conversion gives it.
bool PlainDecimal(std::string_view s, double& v) {
  static constexpr double kPowers[] = {1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  const size_t point = s.find('.');
  if (point == std::string_view::npos || s.size() > 16) return false;
  int64_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i == point) continue;
    if (!IsDigit(s[i])) return false;
    n = 10 * n + (s[i] - '0');
  }
  const double m = static_cast<double>(n) / kPowers[s.size() - 1 - point];
  v = negative ? -m : m;
  return true;
}

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

}  // namespace

namespace {

size_t LeadingBlanks(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  return start;
}

}  // namespace

size_t NumberLength(std::string_view text) {
  const size_t blanks = LeadingBlanks(text);
  const size_t length = NumberPrefix(text.substr(blanks));
  return length == 0 ? 0 : blanks + length;
}

double RecordNumber(std::string_view record, long n) { return Val(RecordField(record, n)); }

double Val(std::string_view text) {
  text.remove_prefix(LeadingBlanks(text));
  const size_t length = NumberPrefix(text);
  if (length == 0) return 0.0;
  if (double whole; WholeNumber(text.substr(0, length), whole)) return whole;
  if (double plain; PlainDecimal(text.substr(0, length), plain)) return plain;
  const std::string number(text.substr(0, length));
  errno = 0;
  const double v = strtod_l(number.c_str(), nullptr, CLocale());
  if (errno == ERANGE && std::isinf(v)) Raise(kErrOverflow, "number too large: " + number);
  return v;
}

bool SingleEqual(double a, double b) { return static_cast<float>(a) == static_cast<float>(b); }

}  // namespace tess::text
