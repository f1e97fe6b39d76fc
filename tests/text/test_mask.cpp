#include <gtest/gtest.h>

#include "tests/text/raises.h"
#include "text/mask.h"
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
}

}  // namespace
}  // namespace tess::text
