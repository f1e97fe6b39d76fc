#include "text/digits.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace tess::text {

namespace {

// Splits to_chars' scientific output "-d.ddde+XX" into a Digits.
Digits Split(const char* first, const char* last) {
  Digits d;
  if (*first == '-') d.negative = true, ++first;
  const char* e = first;
  while (e != last && *e != 'e') ++e;
  for (const char* p = first; p != e; ++p)
    if (*p != '.') d.digits += *p;
  if (e != last) std::from_chars(e + (e[1] == '+' ? 2 : 1), last, d.exponent);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits == "0") d.negative = false, d.exponent = 0;
  return d;
}

}  // namespace

Digits ScientificDigits(double v, int significant) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific,
                               significant - 1);
  return Split(buf, r.ptr);
}

Digits ScientificDigits(float v, int significant) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific,
                               significant - 1);
  return Split(buf, r.ptr);
}

Digits ShortestDigits(float v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  return Split(buf, r.ptr);
}

Digits ShortestDigits(long double v) {
  char buf[96];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  return Split(buf, r.ptr);
}

std::string LayoutDigits(const Digits& d, int max_digits) {
  const int k = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  std::string out = d.negative ? "-" : "";
  if (e >= 0 && e < max_digits) {
    if (k <= e + 1) return out + d.digits + std::string(e + 1 - k, '0');
    return out + d.digits.substr(0, e + 1) + "." + d.digits.substr(e + 1);
  }
  if (e < 0 && -e - 1 + k <= max_digits)
    return out + "0." + std::string(-e - 1, '0') + d.digits;
  out += d.digits.substr(0, 1);
  if (k > 1) out += "." + d.digits.substr(1);
  const int power = std::abs(e);
  out += e < 0 ? "E-" : "E+";
  if (power < 10) out += '0';
  return out + std::to_string(power);
}

bool NearTieWhole(double a, int decimals, double head, double lo, double below, double& whole) {
  if (!(a > 0) || decimals < 0) return false;
  // The tie is below + 0.5 at the scale, with as many whole digits as
  // `below` (none for 0): a's 15-digit form has its last digit at the
  // scale's 10^(digits - 15). Powers of ten are exact doubles this far.
  int digits = 0;
  for (double power = 1; power <= below && digits < 14; power *= 10) ++digits;
  static constexpr double kTenths[] = {1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,
                                       1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};
  if (digits > 13) return false;
  const double half_unit = 0.5 * kTenths[13 - digits];
  // How far a lies above the point half a unit below the tie, at the scale;
  // the sums' rounding stays far inside the margin.
  const double side = ((head - 0.5) + lo) + half_unit;
  const double margin = 1e-9 * half_unit;
  if (std::fabs(side) <= margin) return false;
  whole = side > 0 ? below + 1 : below;
  return true;
}

std::string RoundedDigitsByText(double v, int decimals) {
  const Digits d = ScientificDigits(std::fabs(v), 15);
  if (d.digits == "0") return "0";
  const int keep = d.exponent + 1 + decimals;  // digits left of the rounding point
  const int have = static_cast<int>(d.digits.size());
  if (keep >= have) return d.digits + std::string(keep - have, '0');
  if (keep < 0) return "0";
  std::string out = d.digits.substr(0, keep);
  if (d.digits[keep] >= '5') {
    int i = keep - 1;
    for (; i >= 0 && out[i] == '9'; --i) out[i] = '0';
    if (i < 0) out.insert(out.begin(), '1');
    else ++out[i];
  }
  return out.empty() ? "0" : out;
}

std::string RoundedDigits(double v, int decimals) {
  double whole = 0;
  if (!RoundedWhole(std::fabs(v), decimals, whole)) return RoundedDigitsByText(v, decimals);
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(whole));
  return std::string(buf, r.ptr);
}

}  // namespace tess::text
