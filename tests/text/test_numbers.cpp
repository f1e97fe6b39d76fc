/*
 * Pins how doubles and floats are rounded, written as text and read back. Tables give the expected
 * results for rounding and text, while the exact reading tests take strtod as their reference, on
 * chosen texts and on 300000 generated ones. Text from Str and SingleText is also fed back through
 * Val, so a change to either side can show up here. Results too large to hold must raise the
 * overflow error.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "tests/text/raises.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"

namespace tess::text {
namespace {

// A single-precision constant is the float nearest to its decimal, and the
// arithmetic around it stays in double.
TEST(SingleConstants, AreTheNearestFloatInDoubleArithmetic) {
  const struct {
    double constant;
    float single;
  } cases[] = {{0.999_sgl, 0.999f}, {1.001_sgl, 1.001f}, {0.01_sgl, 0.01f}, {0.0052_sgl, 0.0052f}};
  for (const auto& c : cases) EXPECT_EQ(c.constant, static_cast<double>(c.single)) << c.single;
  EXPECT_LT(0.01_sgl, 0.01);
  EXPECT_GT(0.999_sgl, 0.999);
  const int k = 7;
  EXPECT_EQ(1 + 0.005_sgl * k, 1 + static_cast<double>(0.005f) * 7);
  // Done wholly in float, the sum is rounded to 24 bits and lands on a different value.
  EXPECT_NE(1 + 0.005_sgl * k, static_cast<double>(1 + 0.005f * static_cast<float>(k)));
  // Where it shows: a price whose bid lies just under half a cent in double.
  EXPECT_EQ(Trim(Using("* ####,.00", 10.015015013013013 * 0.999)), "10.00");
  // The float nearest 0.999 lies about 1.3e-8 above it, which lifts the product from 10.004999998
  // to about 10.00500013, past the half cent.
  EXPECT_EQ(Trim(Using("* ####,.00", 10.015015013013013 * 0.999_sgl)), "10.01");
}

TEST(Rounding, WholeNumberCellsHalvesToEven) {
  const struct {
    double in;
    int32_t out;
  } cases[] = {{2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},
               {1.5, 2},   {2.4999, 2}, {-0.51, -1}, {2147483647.4, 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(CInt(c.in), c.out) << c.in;
  // A tie between 2147483647 and 2147483648 goes to the even one, which no longer fits in 32 bits.
  EXPECT_RAISES(kErrOverflow, CInt(2147483647.5));
  EXPECT_RAISES(kErrOverflow, CInt(-3e9));
  EXPECT_EQ(RoundHalfEven(5e9 + 0.5), 5e9);
}

TEST(Rounding, IntFloorsAndFixTruncates) {
  const struct {
    double in, int_, fix;
  } cases[] = {{2.7, 2, 2}, {-2.5, -3, -2}, {-2.0, -2, -2}, {0.0, 0, 0}, {-0.1, -1, 0}};
  // The two differ only for negative numbers with a fraction: -2.5 floors to -3 but truncates to
  // -2.
  for (const auto& c : cases) {
    EXPECT_EQ(Int(c.in), c.int_) << c.in;
    EXPECT_EQ(Fix(c.in), c.fix) << c.in;
  }
}

TEST(NumberText, StrCarriesBlankForZeroAndAbove) {
  const struct {
    double in;
    const char* out;
  } cases[] = {
      {50, " 50"},
      {-3, "-3"},
      {0, " 0"},
      {-0.0, " 0"},
      {2.5, " 2.5"},
      {0.5, " 0.5"},
      {-0.25, "-0.25"},
      {0.1 + 0.2, " 0.3"},  // 15 digits hide the binary noise
      {1234567.125, " 1234567.125"},
      {123456789012345, " 123456789012345"},
      {-999999999999999, "-999999999999999"},
      {1e15, " 1E+15"},
      {-1.5e20, "-1.5E+20"},
      {0.0001, " 0.0001"},
      {1.25e-13, " 0.000000000000125"},  // 15 places after the point
      {1.25e-14, " 1.25E-14"},
      {2.0 / 3.0, " 0.666666666666667"},
  };
  // Exponent form begins where 15 places no longer suffice: 1e15 has 16 digits, and 1.25e-14 would
  // need 16 places after the point.
  for (const auto& c : cases) EXPECT_EQ(Str(c.in), c.out) << c.in;
}

TEST(NumberText, StrOfWholeAndSingleCells) {
  EXPECT_EQ(Str(int32_t{2026}), " 2026");
  EXPECT_EQ(Str(int32_t{-7}), "-7");
  EXPECT_EQ(Str(int64_t{-9000000000}), "-9000000000");
  EXPECT_EQ(Str(int16_t{5}), " 5");
  // A single shows its own 7 digits, not the double it widens to.
  EXPECT_EQ(Str(2.1f), " 2.1");
  EXPECT_EQ(Str(1.0f / 3.0f), " 0.3333333");
  EXPECT_EQ(Str(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(Str(static_cast<double>(2.1f)), " 2.09999990463257");
}

TEST(NumberText, SingleTextReadsBackExactly) {
  for (float f : {0.1f, 7.25f, 1.0f / 3.0f, 3.4e38f, -1e-30f, 2.1f}) {
    const std::string s = SingleText(f);
    // Seven digits are too few for a third: 0.3333333 reads back as the neighbouring float, so
    // SingleText must give more digits there than Str does.
    EXPECT_EQ(static_cast<float>(Val(s)), f) << s;
  }
  EXPECT_EQ(SingleText(0.1f), "0.1");
  EXPECT_EQ(SingleText(1e20f), "1E+20");
}

TEST(Val, ReadsTheNumberAtTheStart) {
  const struct {
    const char* in;
    double out;
  } cases[] = {
      {"42", 42},        {"  -7.5", -7.5},  {"\t3", 3},          {"+8", 8},
      {"12abc", 12},     {"1.5.3", 1.5},    {"1E3", 1000},       {"2.5e-2", 0.025},
      {"1E", 1},         {"1E+", 1},        {"7E2x", 700},       {".5", 0.5},
      {"-.25", -0.25},   {"5.", 5},         {"12 34", 12},       {"1,234", 1},
      {"", 0},           {"   ", 0},        {"-", 0},            {".", 0},
      {"abc", 0},        {"$5", 0},         {"- 5", 0},          {"E5", 0},
      {"1E-400", 0},     {"0007", 7},       {"05.25", 5.25},     {"1.23456789012346E+18", 1.23456789012346e18},
  };
  // Reading stops at the first character that cannot continue the number, so "1E+" gives 1 and
  // "1,234" gives 1. Blanks are skipped before the sign but not after it: "- 5" gives 0.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.in), c.out) << '"' << c.in << '"';
}

// Whole numbers of up to 15 digits take a short road; longer ones, and the
// sign of a negative zero, must read as the general conversion reads them.
TEST(Val, WholeNumbersReadExactly) {
  // 9007199254740993 is 2^53 + 1, which no double holds, so the expected value is its rounded
  // neighbour.
  for (const char* in : {"999999999999999", "-999999999999999", "1000000000000000", "9007199254740993",
                         "-12345678901234567890", "+000000000000001", "-0", "0"}) {
    const double expected = std::strtod(in, nullptr);
    const double v = Val(in);
    EXPECT_EQ(v, expected) << in;
    // -0.0 equals 0.0 under EXPECT_EQ, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(v), std::signbit(expected)) << in;
  }
}

// Decimals of up to 15 digits take a short road too; they, and the longer
// ones beside them, read bit for bit as the general conversion reads them.
TEST(Val, DecimalsReadAsTheLibraryReadsThem) {
  std::mt19937_64 rng(62);
  std::uniform_int_distribution<int> length(1, 17), digit(0, 9), sign(0, 2);
  for (int i = 0; i < 300000; ++i) {
    // The second draw is a fresh one: a third of the texts get a minus, two ninths a plus, and the
    // rest no sign.
    std::string in = sign(rng) == 0 ? "-" : sign(rng) == 0 ? "+" : "";
    const int n = length(rng);
    const int point = std::uniform_int_distribution<int>(0, n)(rng);
    for (int k = 0; k < n; ++k) {
      if (k == point) in += '.';
      in += static_cast<char>('0' + digit(rng));
    }
    // The loop ends before k reaches n, so a point after the last digit is added here; every text
    // thus has exactly one point.
    if (point == n) in += '.';
    const double expected = std::strtod(in.c_str(), nullptr);
    ASSERT_EQ(std::bit_cast<uint64_t>(Val(in)), std::bit_cast<uint64_t>(expected)) << in;
  }
  for (const char* in : {"0.1", "-0.0", "+.5", "999999999999999.", ".000000000000001", "9007199254740.993",
                         "0.30000000000000004", "4.35", "1234567890.12345", "-0.000"}) {
    const double expected = std::strtod(in, nullptr);
    EXPECT_EQ(std::bit_cast<uint64_t>(Val(in)), std::bit_cast<uint64_t>(expected)) << in;
  }
}

TEST(Val, HugeNumberOverflows) { EXPECT_RAISES(kErrOverflow, Val("1E400")); }

TEST(Val, ReadsBackEveryStrText) {
  // Str keeps 15 digits, so 1/7 loses its tail and can only come back within a relative 1e-14, not
  // bit for bit.
  for (double v : {0.1, -123.456, 1e300, 5e-300, 98765.4321, 1.0 / 7.0})
    EXPECT_NEAR(Val(Str(v)), v, std::fabs(v) * 1e-14) << Str(v);
}

TEST(Single, ComparesAsFloat) {
  // The double 2.1 rounds to the same float, although that float widened is about 2.0999999.
  EXPECT_TRUE(SingleEqual(2.1f, 2.1));
  EXPECT_FALSE(static_cast<double>(2.1f) == 2.1);
  EXPECT_FALSE(SingleEqual(2.1, 2.2));
}

}  // namespace
}  // namespace tess::text
