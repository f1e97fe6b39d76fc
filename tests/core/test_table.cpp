#include <gtest/gtest.h>

#include <vector>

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

// A watched table tells which columns were reached for writing since it
// was last asked, each once; const reads tell nothing; clearing and copying
// make every column count as changed.
TEST(WatchedTable2, NotesTheColumnsWrittenSinceLastAsked) {
  WatchedTable2<int> t(0, 15, 0, 1600);
  std::vector<long> noted;
  EXPECT_FALSE(t.TakeNoted(noted)) << "a new table counts as wholly changed";
  EXPECT_TRUE(t.TakeNoted(noted));
  EXPECT_TRUE(noted.empty());
  t(3, 700) = 1;
  t(4, 700) = 2;
  t(1, 12) += 5;
  const WatchedTable2<int>& read = t;
  EXPECT_EQ(read(3, 700) + read(1, 1500), 1);
  EXPECT_TRUE(t.TakeNoted(noted));
  EXPECT_EQ(noted, (std::vector<long>{700, 12}));
  t(0, 700) = 9;
  EXPECT_TRUE(t.TakeNoted(noted));
  EXPECT_EQ(noted, std::vector<long>{700}) << "a column taken once is noted again when written again";
  EXPECT_EQ(ErrorOf([&] { t(1, 1601) = 1; }), kErrOutOfRange);
  EXPECT_TRUE(t.TakeNoted(noted));
  EXPECT_TRUE(noted.empty()) << "a refused write notes nothing";
  WatchedTable2<int> copy = t;
  EXPECT_FALSE(copy.TakeNoted(noted));
  EXPECT_EQ(copy(4, 700), 2);
  t = copy;
  EXPECT_FALSE(t.TakeNoted(noted));
  t.Clear();
  EXPECT_FALSE(t.TakeNoted(noted));
  EXPECT_EQ(read(4, 700), 0);
}

}  // namespace
}  // namespace tess
