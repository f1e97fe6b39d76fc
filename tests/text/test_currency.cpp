/*
 * Checks an amount held as a 64-bit count of ten-thousandths: how a double is rounded on the way
 * in, how arithmetic keeps to that scale, and how the amount is written out.
 */
#include <gtest/gtest.h>

#include "tests/text/raises.h"
#include "text/currency.h"

namespace tess::text {
namespace {

TEST(Currency, StoreRoundsHalfToEvenAtTheFourthDecimal) {
  const struct {
    double in;
    int64_t raw;
  } cases[] = {
      {1.5, 15000},        {0.03125, 312},     {0.09375, 938},  // exact halves
      {-0.03125, -312},    {1234.56789, 12345679}, {0.1, 1000},
      {-7.00004, -70000},  {0, 0},
  };
  // 0.03125 is 312.5 units and goes down to the even 312; 0.09375 is 937.5 and goes up to 938.
  for (const auto& c : cases) EXPECT_EQ(Currency(c.in).Raw(), c.raw) << c.in;
  // 1e15 would need 1e19 units, above the int64 limit of about 9.22e18.
  EXPECT_RAISES(kErrOverflow, Currency(1e15));
  EXPECT_DOUBLE_EQ(Currency(1234.5678).ToDouble(), 1234.5678);
}

TEST(Currency, SumsAreExact) {
  Currency total;
  // Each 0.1 counts as exactly 1000 units, so ten make 10000; summing doubles would end just below
  // 1.
  for (int i = 0; i < 10; ++i) total += 0.1;
  EXPECT_EQ(total, Currency(1.0));
  EXPECT_EQ(Currency(5) - Currency(7.25), Currency(-2.25));
  EXPECT_EQ(-Currency(3), Currency(-3));
  EXPECT_EQ(Currency(2.5) * 3, Currency(7.5));
  EXPECT_EQ(Currency(1) / 3, Currency(0.3333));
  EXPECT_RAISES(kErrDivideByZero, Currency(1) / 0);
  EXPECT_RAISES(kErrOverflow, Currency::FromRaw(INT64_MAX) + Currency::FromRaw(1));
  EXPECT_LT(Currency(1.0001), Currency(1.0002));
  EXPECT_GT(Currency(-1), Currency(-2));
}

TEST(Currency, TextIsExact) {
  const struct {
    Currency v;
    const char* text;
  } cases[] = {
      {Currency(12), "12"},         {Currency(1234.5), "1234.5"}, {Currency(-0.0001), "-0.0001"},
      {Currency(0), "0"},           {Currency(1234.5678), "1234.5678"},
      {Currency::FromRaw(INT64_MIN), "-922337203685477.5808"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.v.ToText(), c.text);
}

}  // namespace
}  // namespace tess::text
