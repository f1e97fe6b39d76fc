// The checked reading of a number typed into an input box: what it takes,
// as a player types numbers, and what it tells apart from a number.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "shell/typed_number.h"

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
      // A comma separates thousands before the point, and nothing else.
      {"1,200,000.50", Kind::kNumber, 1200000.5},
      {"-12,345", Kind::kNumber, -12345},
      {"500,000 Pesos", Kind::kNumber, 500000},
      {"1,5", Kind::kStrayComma, 0},
      {"12,34", Kind::kStrayComma, 0},
      {"1,2345", Kind::kStrayComma, 0},
      {"1234,567", Kind::kStrayComma, 0},
      {",500", Kind::kStrayComma, 0},
      {"1,,000", Kind::kStrayComma, 0},
      {"1,000,", Kind::kStrayComma, 0},
      {"1.500,25", Kind::kStrayComma, 0},
      {"1.5,", Kind::kStrayComma, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const TypedValue v = CheckedNumber(c.typed);
    EXPECT_EQ(v.kind, c.kind);
    EXPECT_EQ(v.value, c.value);
  }
}

// A symbol box reads a number only from digits alone; every other entry
// is a symbol to look up.
TEST(PlainWholeNumber, DigitsAloneAreANumber) {
  const struct {
    const char* typed;
    std::optional<int32_t> n;
  } cases[] = {
      {"12", 12},          {" 0131 ", 131},     {"0", 0},
      {"999999999", 999999999}, {"1000000000", std::nullopt}, {"2.5", std::nullopt},
      {"-3", std::nullopt}, {"+3", std::nullopt}, {"1E+999", std::nullopt},
      {"1,5", std::nullopt}, {"0x10", std::nullopt}, {"", std::nullopt},
      {"ABC", std::nullopt}, {"12 A", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainWholeNumber(c.typed), c.n) << c.typed;
}

}  // namespace
}  // namespace tess::testing::typed_numbers_test
