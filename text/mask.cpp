#include "text/mask.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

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

// The digits a mask of `decimals` decimals shows for |value|, as RoundedDigits
// gives them, in `buf` when arithmetic finds them and else in `slow`.
std::string_view ShownDigits(double value, int decimals, char (&buf)[24], std::string& slow) {
  double whole = 0;
  if (RoundedWhole(std::fabs(value), decimals, whole)) {
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(whole));
    return {buf, static_cast<size_t>(r.ptr - buf)};
  }
  slow = RoundedDigitsByText(value, decimals);
  return slow;
}

// The whole part's digits, thousands commas and all, appended to `out`:
// `zeros` forced zeros ahead of `digits`.
void AppendWhole(std::string& out, size_t zeros, std::string_view digits, bool thousands) {
  const size_t n = zeros + digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (thousands && i > 0 && (n - i) % 3 == 0) out += ',';
    out += i < zeros ? '0' : digits[i - zeros];
  }
}

}  // namespace

// Built in one string, as amounts are formatted many times a tick.
std::string Using(std::string_view mask, double value) {
  const Mask m = ParseMask(mask);
  if (!std::isfinite(value)) Raise(kErrOverflow, "digit mask of an infinite value");
  char buf[24];
  std::string slow;
  const std::string_view scaled = ShownDigits(value, m.decimals, buf, slow);
  const bool zero = scaled.find_first_not_of('0') == std::string_view::npos;
  const auto decimals = static_cast<size_t>(m.decimals);
  // The digits left of the point, without leading zeros, and the places
  // after it, which lie on the right of `scaled` (zeros where it is short).
  std::string_view whole = scaled.size() > decimals ? scaled.substr(0, scaled.size() - decimals) : "";
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  const size_t shown = std::max({whole.size(), static_cast<size_t>(m.forced), size_t{1}});
  const size_t commas = m.thousands ? (shown - 1) / 3 : 0;
  const bool minus = value < 0 && !zero;
  const size_t length = (minus ? 1 : 0) + shown + commas + (decimals > 0 ? decimals + 1 : 0);
  std::string out;
  out.reserve(std::max(length, m.fill != '\0' ? m.width : 0));
  if (m.fill != '\0' && length < m.width) out.append(m.width - length, m.fill);
  if (minus) out += '-';
  AppendWhole(out, shown - whole.size(), whole, m.thousands);
  if (decimals > 0) {
    out += '.';
    const size_t have = std::min(scaled.size(), decimals);
    out.append(decimals - have, '0');
    out.append(scaled.substr(scaled.size() - have));
  }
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
