/*
 * Pins down how numbers and failures are handled: conversion to whole-number cells rounds and then
 * checks the range, division by zero raises its own error number, and Trap turns what its body
 * throws into a report for the hook.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/errors.h"

namespace tess {
namespace {

TEST(WholeNumberCells, RoundHalfToEven) {
  const struct {
    double in;
    int32_t out;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.4999, 1}, {-0.6, -1}};
  for (const auto& c : cases) EXPECT_EQ(ToInt32(c.in), c.out) << c.in;
}

TEST(WholeNumberCells, OverflowRaisesSix) {
  for (double v : {3e9, -3e9, std::nan("")}) {
    try {
      ToInt32(v);
      FAIL() << v;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kErrOverflow);
    }
  }
  // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.6 becomes
  // 32768, one past the largest 16-bit value.
  EXPECT_EQ(ToInt16(32767.4), 32767);
  EXPECT_THROW(ToInt16(32767.6), RuntimeError);
}

TEST(Division, ByZeroRaises151) {
  EXPECT_DOUBLE_EQ(Div(1, 4), 0.25);
  try {
    Div(1, 0);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kErrDivideByZero);
  }
}

TEST(Trap, HandsNumberRoutineDiagnosticAndEntityToTheHook) {
  std::vector<ErrorReport> reports;
  int n = 0;
  const bool ok = Trap(
      "BigLoop",
      [&] {
        // Changed inside the body, so a diagnostic or entity taken before the run would give 0
        // instead of 12.
        n = 12;
        Div(n, 0);
        n = 99;  // never reached
      },
      [&](const ErrorReport& r) { reports.push_back(r); },
      [&] { return "N = " + std::to_string(n); }, [&] { return n; });
  EXPECT_FALSE(ok);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].number, 151);
  EXPECT_EQ(reports[0].routine, "BigLoop");
  EXPECT_EQ(reports[0].diagnostic, "N = 12");  // built when the error struck
  EXPECT_EQ(reports[0].entity, 12);
}

TEST(Trap, MapsLibraryExceptionsAndPassesCleanRuns) {
  std::vector<int> numbers;
  auto hook = [&](const ErrorReport& r) { numbers.push_back(r.number); };
  EXPECT_TRUE(Trap("Fine", [] {}, hook));
  Trap("A", [] { throw std::bad_alloc(); }, hook);
  Trap("B", [] { throw std::out_of_range("x"); }, hook);
  Trap("C", [] { throw std::invalid_argument("x"); }, hook);
  // Three numbers for four runs: the first run throws nothing and must not reach the hook.
  EXPECT_EQ(numbers, (std::vector<int>{7, 9, 5}));
}

}  // namespace
}  // namespace tess
