// The checked reading of a number typed into an input box: what it takes,
// as a player types numbers, and what it tells apart from a number.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "trading/desk_text.h"

namespace tess::testing::typed_numbers_test {
namespace {

using Kind = TypedValue::Kind;

TEST(CheckedNumber, ReadsWhatAPlayerTypesAndTellsWhatIsNoNumber) {
  const struct {
    const char* typed;
    Kind kind;
    double value;
  } cases[] = {
      {"", Kind::kEmpty, 0},
      {"   ", Kind::kEmpty, 0},
      {"$ ,", Kind::kEmpty, 0},
      {"1,200", Kind::kNumber, 1200},
      {"$ 1 200.50", Kind::kNumber, 1200.5},
      {"1,200 shares", Kind::kNumber, 1200},  // the boxes' own offers carry a word
      {"-3", Kind::kNumber, -3},
      {"1.5E+3", Kind::kNumber, 1500},
      {"0", Kind::kNumber, 0},
      {"0e5", Kind::kNumber, 0},
      {"1e15", Kind::kNumber, 1e15},
      {"-1e15", Kind::kNumber, -1e15},
      {"1.000000000000001e15", Kind::kTooLarge, HUGE_VAL},
      {"-1e30", Kind::kTooLarge, -HUGE_VAL},
      {"1E+999", Kind::kTooLarge, HUGE_VAL},
      {"-1E+999", Kind::kTooLarge, -HUGE_VAL},
      {"1e-400", Kind::kTooSmall, 0},
      {"1e-310", Kind::kTooSmall, 0},  // a double holds it, but not at full precision
      {"nan", Kind::kNotANumber, 0},
      {"inf", Kind::kNotANumber, 0},
      {"-infinity", Kind::kNotANumber, 0},
      {"0x10", Kind::kNotANumber, 0},
      {"1.2.3", Kind::kNotANumber, 0},
      {"abc", Kind::kNotANumber, 0},
      {"-", Kind::kNotANumber, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const TypedValue v = CheckedNumber(c.typed);
    EXPECT_EQ(v.kind, c.kind);
    EXPECT_EQ(v.value, c.value);
  }
}

}  // namespace
}  // namespace tess::testing::typed_numbers_test
