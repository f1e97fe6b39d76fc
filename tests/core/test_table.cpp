#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/table.h"

namespace tess {
namespace {

int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(Table, KeepsItsBoundsAndChecksEveryIndex) {
  Table<double> cash(1, 1600);
  cash(1) = 5;
  cash(1600) = 7;
  EXPECT_EQ(cash(1) + cash[1600], 12);
  EXPECT_EQ(ErrorOf([&] { cash(0) = 1; }), kErrOutOfRange);
  EXPECT_EQ(ErrorOf([&] { (void)cash(1601); }), kErrOutOfRange);
  EXPECT_EQ(ErrorOf([&] { (void)cash(-5); }), kErrOutOfRange);
}

TEST(Table, RedimEmptiesAndResizes) {
  Table<int> fonts(0, 5);
  fonts(5) = 3;
  fonts.Redim(0, 31);
  EXPECT_EQ(fonts(5), 0);
  EXPECT_EQ(fonts.Hi(), 31);
  Table<int> empty;
  EXPECT_EQ(ErrorOf([&] { (void)empty(0); }), kErrOutOfRange);
}

TEST(Table2, ChecksBothIndexes) {
  Table2<int> hold(1, 1600, 0, 15);
  hold(1600, 15) = 4;
  hold(1, 0) = 2;
  EXPECT_EQ(hold(1600, 15), 4);
  EXPECT_EQ(hold(1, 0), 2);
  EXPECT_EQ(hold(2, 0), 0);
  EXPECT_EQ(ErrorOf([&] { (void)hold(1, 16); }), kErrOutOfRange);
  EXPECT_EQ(ErrorOf([&] { (void)hold(0, 1); }), kErrOutOfRange);
}

}  // namespace
}  // namespace tess
