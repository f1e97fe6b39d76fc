#include "text/mask.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/errors.h"
#include "text/digits.h"
#include "text/numbers.h"

namespace tess::text {

namespace {

struct Mask {
  char fill = '\0';       // '\0': no padding
  size_t width = 0;       // padded width when there is a fill
  int forced = 0;         // whole-part digits always shown (at least 1)
  bool thousands = false;
  int decimals = 0;
};

[[noreturn]] void BadMask(std::string_view mask) {
  Raise(kErrIllegalCall, "bad digit mask \"" + std::string(mask) + "\"");
}

Mask ParseMask(std::string_view mask) {
  Mask m;
  std::string_view body = mask;
  if (body.size() >= 2 && body[0] == '*') {
    m.fill = body[1];
    m.width = mask.size();
    body.remove_prefix(2);
  }
  const size_t point = body.find('.');
  const std::string_view whole = body.substr(0, point);
  bool forcing = false;
  for (char c : whole) {
    if (c == ',') { m.thousands = true; continue; }
    if (c != '#' && c != '0') BadMask(mask);
    forcing = forcing || c == '0';
    if (forcing) ++m.forced;
  }
  if (point != std::string_view::npos) {
    for (char c : body.substr(point + 1)) {
      if (c != '#' && c != '0') BadMask(mask);
      ++m.decimals;
    }
  }
  if (whole.empty() && m.decimals == 0) BadMask(mask);
  return m;
}

std::string Group(const std::string& whole) {
  std::string out;
  const size_t n = whole.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  return out;
}

}  // namespace

std::string Using(std::string_view mask, double value) {
  const Mask m = ParseMask(mask);
  if (!std::isfinite(value)) Raise(kErrOverflow, "digit mask of an infinite value");
  std::string scaled = RoundedDigits(value, m.decimals);
  const bool zero = scaled.find_first_not_of('0') == std::string::npos;
  if (scaled.size() < static_cast<size_t>(m.decimals) + 1)
    scaled.insert(0, m.decimals + 1 - scaled.size(), '0');
  std::string whole = scaled.substr(0, scaled.size() - m.decimals);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  const size_t min_whole = std::max(m.forced, 1);
  if (whole.size() < min_whole) whole.insert(0, min_whole - whole.size(), '0');
  std::string out = (value < 0 && !zero) ? "-" : "";
  out += m.thousands ? Group(whole) : whole;
  if (m.decimals > 0) out += "." + scaled.substr(scaled.size() - m.decimals);
  if (m.fill != '\0' && out.size() < m.width) out.insert(0, m.width - out.size(), m.fill);
  return out;
}

namespace {

// The value of n / 10^decimals with the sign of `value`; 0 without a sign.
// n and the scale are exact, so the quotient is the double nearest the
// decimal, as the text's reading gives it.
double SignedDecimal(double value, double n, int decimals) {
  if (n == 0) return 0;
  const double scale = DecimalScale(decimals);
  return value < 0 ? -(n / scale) : n / scale;
}

// Near a tie the digits come from the 15-digit text; while they stand for a
// whole number below 2^40 + 1 they are read as one, without the mask's text.
[[gnu::noinline]] double RoundUsingByText(double value, int decimals) {
  if (std::isfinite(value) && decimals >= 0 && decimals <= 9 &&
      std::fabs(value) * DecimalScale(decimals) < 0x1p40) {
    const std::string digits = RoundedDigitsByText(value, decimals);
    std::uint64_t n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return SignedDecimal(value, static_cast<double>(n), decimals);
  }
  std::string mask = "#";
  if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '#');
  return Val(Using(mask, value));
}

}  // namespace

double RoundUsing(double value, int decimals) {
  // A fifth of the amounts the cash-flow projections round are 0, which
  // reads back as 0 without a sign.
  if (value == 0) return 0;
  double n = 0;
  if (std::isfinite(value) && RoundedWhole(std::fabs(value), decimals, n)) return SignedDecimal(value, n, decimals);
  return RoundUsingByText(value, decimals);
}

}  // namespace tess::text
