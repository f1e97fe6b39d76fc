#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "tests/text/raises.h"
#include "text/digits.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::text {
namespace {

struct Case {
  const char* mask;
  double value;
  const char* out;
};

template <size_t N>
void ExpectAll(const Case (&cases)[N]) {
  for (const auto& c : cases) EXPECT_EQ(Using(c.mask, c.value), c.out) << c.mask << " " << c.value;
}

TEST(Mask, FillPadsToTheWholeMaskWidth) {
  const Case cases[] = {
      {"* ###,.00", 1234.5, " 1,234.50"},
      {"* ###,.00", 0, "     0.00"},
      {"* ###,.00", 0.5, "     0.50"},
      {"* ###.0", 5, "    5.0"},  // "* " counts as two places: 7 wide
      {"* ###", 42, "   42"},
      {"* ####,", 1234, "  1,234"},
      {"* #####,", 999, "     999"},
      {"* #######,.00", 7.25, "         7.25"},
      {"* ###0.00", 0.07, "     0.07"},
      {"* ###,.000", 12.3456, "    12.346"},
  };
  ExpectAll(cases);
}

TEST(Mask, WithoutFillThereIsNoPadding) {
  const Case cases[] = {
      {"############.00", 12.5, "12.50"},
      {"############.00", 0.02, "0.02"},
      {"####.00", 5, "5.00"},
      {"####", 2031, "2031"},
      {"####", 0, "0"},
      {"##.#", 2.45, "2.5"},
      {"##.#", 2, "2.0"},
      {"###,", 1500000, "1,500,000"},
      {"##############", -5, "-5"},
      {"0", 3.5, "4"},
  };
  ExpectAll(cases);
}

TEST(Mask, ForcedZeros) {
  const Case cases[] = {
      {"0#.00", 5.25, "05.25"},  // a bond coupon: always five characters below 100
      {"0#.00", 12.5, "12.50"},
      {"0#.00", 0.25, "00.25"},
      {"0#.00", 0, "00.00"},
      {"00", 7, "07"},
      {"0.00", 0.5, "0.50"},
  };
  ExpectAll(cases);
}

TEST(Mask, RoundsShownDecimalsHalfAwayFromZero) {
  const Case cases[] = {
      {"##.00", 2.675, "2.68"},    // binary 2.67499999... still rounds up
      {"##.00", 1.005, "1.01"},
      {"##.00", -1.005, "-1.01"},
      {"##.00", 0.125, "0.13"},
      {"####", 2.5, "3"},
      {"####", -2.5, "-3"},
      {"* ###,", 999.5, " 1,000"},
      {"##.00", 9.999, "10.00"},
      {"##.00", -0.004, "0.00"},   // rounds to zero: no sign
      {"* ###", -0.4, "    0"},
  };
  ExpectAll(cases);
}

TEST(Mask, NegativeNumbersSignBeforeTheDigits) {
  const Case cases[] = {
      {"* ###,", -5, "    -5"},
      {"* ###,", -1234, "-1,234"},  // exactly the width
      {"* ###,.00", -1234567.891, "-1,234,567.89"},
      {"####.00", -0.5, "-0.50"},
  };
  ExpectAll(cases);
}

TEST(Mask, TooWideIsShownInFullWithoutMarker) {
  const Case cases[] = {
      {"* ###,", 300000, "300,000"},
      {"* ###,.00", 1234567.891, "1,234,567.89"},
      {"* ###", 123456, "123456"},
      {"##", 12345, "12345"},
      {"################,", 1e20, "100,000,000,000,000,000,000"},
      {"##############.00", 123456789012.345, "123456789012.35"},
  };
  ExpectAll(cases);
}

TEST(Mask, LastCharactersMakeAColumn) {
  // A fitting number keeps its blanks; a wide one loses its leading digits.
  EXPECT_EQ(Right(Using("* #######,.00", 7.25) + "%", 7), "  7.25%");
  EXPECT_EQ(Right(Using("* #######,.00", 31234.5), 11), "  31,234.50");
  EXPECT_EQ(Right(Using("* ###", 7), 3), "  7");
  EXPECT_EQ(Right(Using("* ######.0", 88.25) + "%", 9), "    88.3%");
  EXPECT_EQ(Right(Using("0#.00", 7.5), 4), "7.50");
  EXPECT_EQ(Right(Using("* ###", 12345), 3), "345");
}

TEST(Mask, OtherCharactersAreRefused) {
  for (const char* mask : {"", "*", "* ", "$###", "##%", "##.0,0", "0000/"})
    EXPECT_RAISES(kErrIllegalCall, Using(mask, 1));
  // Refused at every use, between uses of good masks like them.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(Using("##.00", 1), "1.00");
    EXPECT_RAISES(kErrIllegalCall, Using("##.0,0", 1));
    EXPECT_EQ(Using("##.0", 1), "1.0");
    EXPECT_RAISES(kErrIllegalCall, Using("##.0#,", 1));
  }
}

// The text a mask gives, laid out from the 15-digit text of the value in
// the plainest way: the reference for the formatter's one-string layout.
std::string LaidOutByText(std::string_view mask, double value) {
  std::string body(mask);
  std::string fill;
  if (body.size() >= 2 && body[0] == '*') fill = body.substr(1, 1), body.erase(0, 2);
  const size_t point = body.find('.');
  const std::string whole_mask = body.substr(0, point);
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(body.size() - point - 1);
  const size_t zero_at = whole_mask.find('0');
  int forced = 0;
  if (zero_at != std::string::npos)
    for (char c : whole_mask.substr(zero_at)) forced += c != ',';
  std::string digits = RoundedDigitsByText(value, decimals);
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  while (digits.size() < static_cast<size_t>(decimals) + 1) digits.insert(0, "0");
  std::string whole = digits.substr(0, digits.size() - decimals);
  while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
  while (whole.size() < static_cast<size_t>(std::max(forced, 1))) whole.insert(0, "0");
  if (whole_mask.find(',') != std::string::npos)
    for (long i = static_cast<long>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<size_t>(i), ",");
  std::string out = (value < 0 && !zero ? "-" : "") + whole;
  if (decimals > 0) out += "." + digits.substr(digits.size() - decimals);
  while (!fill.empty() && out.size() < mask.size()) out.insert(0, fill);
  return out;
}

TEST(Mask, LaysOutWhatTheDigitTextGivesForEveryKindOfMask) {
  const char* masks[] = {"##############.00", "##############", "###.0", "##",        "* ###,.00",
                         "* ###,",            "0#.00",          "000,##", "* ###0.00", "* #######,.000",
                         ".##",               "#.#########",    "* ################"};
  std::mt19937_64 rng(62);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> power(-12, 22);
  for (int i = 0; i < 40000; ++i) {
    const double drawn = mantissa(rng) * std::pow(10.0, power(rng));
    for (double v : {drawn, std::nearbyint(drawn * 100) / 100 + 0.005, std::nearbyint(drawn)})
      for (const char* mask : masks) ASSERT_EQ(Using(mask, v), LaidOutByText(mask, v)) << mask << " " << v;
  }
  for (double v : {0.0, -0.0, 0.004, -0.004, 0.005, -0.005, 999.995, -999.995, 1e300, -1.7e308,
                   std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()})
    for (const char* mask : masks) EXPECT_EQ(Using(mask, v), LaidOutByText(mask, v)) << mask << " " << v;
}

// The arithmetic rounding gives, bit for bit, what reading back the
// formatted text gives, and the digits a mask shows are those of the
// 15-digit text.
std::string TextPathMask(int decimals) {
  return decimals == 0 ? "* ################" : "* #############." + std::string(decimals, '0');
}

void ExpectLikeTextPath(double v, int decimals) {
  const double text = Val(Using(TextPathMask(decimals), v));
  const double fast = RoundUsing(v, decimals);
  ASSERT_EQ(std::bit_cast<uint64_t>(fast), std::bit_cast<uint64_t>(text))
      << v << " to " << decimals << " decimals: " << fast << " against " << text;
  ASSERT_EQ(RoundedDigits(v, decimals), RoundedDigitsByText(v, decimals)) << v << " to " << decimals;
}

TEST(RoundUsing, MatchesTheTextPathOnARandomSample) {
  std::mt19937_64 rng(2026);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> power(-6, 17);
  std::uniform_int_distribution<uint64_t> bits;
  for (int i = 0; i < 400000; ++i) {
    const double v = mantissa(rng) * std::pow(10.0, power(rng));
    for (int decimals : {0, 1, 2, 4, 9}) ExpectLikeTextPath(v, decimals);
    // Cents and whole amounts as money cells carry them, and arbitrary bits.
    ExpectLikeTextPath(std::nearbyint(v * 100) / 100, 2);
    ExpectLikeTextPath(std::nearbyint(v), 0);
    const double any = std::bit_cast<double>(bits(rng));
    if (std::isfinite(any)) ExpectLikeTextPath(any, 2);
  }
}

TEST(RoundUsing, MatchesTheTextPathAtTies) {
  struct Case {
    double value;
    int decimals;
    double rounded;
  };
  // A tie on the 15-digit form rounds away from zero even where the binary
  // value lies just below it.
  for (const Case& c : {Case{1.005, 2, 1.01}, {2.675, 2, 2.68}, {-2.675, 2, -2.68}, {0.125, 2, 0.13},
                        {0.5, 0, 1}, {-0.5, 0, -1}, {2.5, 0, 3}, {1234567.125, 2, 1234567.13},
                        {0.004999, 2, 0}, {-0.004, 2, 0}, {0, 2, 0}}) {
    EXPECT_EQ(RoundUsing(c.value, c.decimals), c.rounded) << c.value;
    ExpectLikeTextPath(c.value, c.decimals);
  }
  EXPECT_FALSE(std::signbit(RoundUsing(-0.004, 2)));
  for (int decimals : {0, 2}) EXPECT_FALSE(std::signbit(RoundUsing(-0.0, decimals)));
  // Every tie of cents and of whole units over a wide range, and their
  // neighbours one unit in the last place away.
  for (int64_t k = -2000000; k <= 2000000; k += 7) {
    for (int decimals : {0, 2}) {
      const double tie = (static_cast<double>(k) + 0.5) / (decimals == 0 ? 1 : 100);
      for (double v : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)}) ExpectLikeTextPath(v, decimals);
    }
  }
  for (double big : {1e12 + 0.5, 4503599627370495.5, 1.5e300, -9.25e17})
    for (int decimals : {0, 2}) ExpectLikeTextPath(big, decimals);
}

// Near a tie the 15-digit text rounds up to it unless the value lies more
// than half a unit of its 15th digit below it: ties of every size below 2^40
// at the scale, the values around that half unit, and amounts computed as
// the projections compute them.
TEST(RoundUsing, MatchesTheTextPathAroundTheFifteenthDigit) {
  std::mt19937_64 rng(62);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 20000; ++i) {
    for (int decimals : {0, 1, 2, 4, 9}) {
      const double k = std::floor(std::pow(2.0, 40 * unit(rng)));
      const double tie = (k + 0.5) / DecimalScale(decimals);
      const double half = 0.5 * std::pow(10.0, std::floor(std::log10(tie)) - 14);
      for (double centre : {tie, tie - half, tie + half}) {
        double v = centre;
        for (int step = 0; step < 6; ++step) v = std::nextafter(v, 0.0);
        for (int step = 0; step < 12; ++step, v = std::nextafter(v, 1e300)) {
          ExpectLikeTextPath(v, decimals);
          ExpectLikeTextPath(-v, decimals);
        }
      }
    }
    const double rate = std::nearbyint(unit(rng) * 2000) / 100, amount = std::nearbyint(unit(rng) * 1e6) / 10;
    for (double v : {0.01 * rate * amount * 0.25, 0.0025 * rate * amount, amount * rate * 0.0025 * 0.2})
      for (int decimals : {0, 2}) ExpectLikeTextPath(v, decimals);
  }
}

TEST(RoundUsing, RefusesWhatTheTextPathRefuses) {
  EXPECT_RAISES(kErrOverflow, RoundUsing(std::numeric_limits<double>::infinity(), 2));
  EXPECT_RAISES(kErrOverflow, RoundUsing(std::nan(""), 0));
}

}  // namespace
}  // namespace tess::text
