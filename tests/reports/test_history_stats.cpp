/*
 * Checks the statistics that read a trend or a percentage change from a subject's monthly history.
 * Each test first writes a series through one fixture helper, which fills a ring of 60 slots
 * backwards from the newest month, then asks the function under test for its answer. The histories
 * live in the shared game state, so the helper has to run again whenever the series changes.
 */
#include "reports/history_stats.h"

#include <vector>

#include "tests/market/fixture.h"

namespace tess::testing::history_stats_test {
namespace {

class HistoryStatsTest : public MarketTest {
 protected:
  // Records `values` (oldest first) as the last months of subject n, the
  // newest in slot `current`, wrapping below slot 1 to slot 60.
  void History(int n, std::vector<double> values, int current = 3) {
    // Slot 0 holds the index of the newest month, not a value. Clearing the rest keeps an earlier
    // case's months from showing up behind a shorter series.
    for (int k = 0; k <= 60; ++k) g.SP_LAST(k, n) = 0;
    g.SP_LAST(0, n) = current;
    int slot = current;
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
      g.SP_LAST(slot, n) = *it;
      // With current 3, four values land in slots 3, 2, 1 and 60. More than 60 values would
      // overwrite the newest.
      slot = slot == 1 ? 60 : slot - 1;
    }
  }
};

TEST_F(HistoryStatsTest, TrendDirection) {
  struct Case {
    const char* what;
    std::vector<double> values;
    int back, step, direction;
  };
  const Case cases[] = {
      {"rising every month", {1, 2, 3, 4}, 3, 1, 1},
      {"falling every month", {9, 8, 7, 6}, 3, 1, -1},
      {"a flat step breaks it", {1, 2, 2, 4}, 3, 1, 0},
      {"one step against", {1, 3, 2, 4}, 3, 1, 0},
      {"no data at the start", {0, 2, 3, 4}, 3, 1, 0},
      {"the plain sign over a year", {5, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6}, 12, 12, 1},
      {"60 months or more", std::vector<double>(60, 1.0), 60, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    History(500, c.values);
    EXPECT_EQ(TrendDirection(g, 500, c.back, c.step), c.direction);
  }
  // Three yearly steps: each must rise.
  std::vector<double> years(37, 5.0);
  // With 37 months, index 0 lies 36 months back. The fives between the yearly points would break a
  // monthly trend, so only every twelfth month may count.
  years[0] = 1, years[12] = 2, years[24] = 3, years[36] = 4;
  History(500, years);
  EXPECT_EQ(TrendDirection(g, 500, 36, 12), 1);
  // The middle step now falls from 2 to 1.5, which cancels the trend although the ends still rise
  // from 1 to 4.
  years[24] = 1.5;
  History(500, years);
  EXPECT_EQ(TrendDirection(g, 500, 36, 12), 0);
}

TEST_F(HistoryStatsTest, TrendRun) {
  struct Case {
    const char* what;
    std::vector<double> values;
    int run;
  };
  // Runs shorter than three steps give 0, and falls count as negative.
  const Case cases[] = {
      {"five rises after a flat start", {3, 3, 4, 5, 6, 7, 8}, 5},
      {"three falls", {1, 9, 8, 7, 6}, -3},
      {"only three months recorded", {1, 2, 3}, 0},
      {"the last month turned", {1, 2, 3, 4, 3}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    History(500, c.values, 2);  // the run wraps below slot 1
    EXPECT_EQ(TrendRun(g, 500), c.run);
  }
  std::vector<double> rising(60);
  for (int i = 0; i < 60; ++i) rising[i] = i + 1;
  History(500, rising, 60);
  // Sixty months hold 59 steps; the count must not wrap from the oldest month to the newest.
  EXPECT_EQ(TrendRun(g, 500), 59);
}

TEST_F(HistoryStatsTest, PctChangeRoundsUpAndDropsSmallChanges) {
  struct Case {
    double old_value, now;
    int months;
    int pct;
  };
  // Rounding goes toward positive infinity: 2.1 becomes 3, and -3.5 becomes -3.
  const Case cases[] = {
      {100, 102.1, 6, 3}, {100, 102, 6, 0},  {100, 97.1, 6, 0},   {100, 96.5, 6, -3},
      {100, 250, 6, 150}, {0, 250, 6, 0},    {100, -5, 6, 0},     {100, 250, 0, 0},
      {100, 250, 61, 0},  {1, 1001, 6, 0},   {1, 1e6, 6, 0},      {100, 50, 6, -50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.old_value << " -> " << c.now << " over " << c.months);
    // Seven values put the old one exactly six months before the newest.
    std::vector<double> v(7, 1.0);
    v.front() = c.old_value;
    v.back() = c.now;
    History(500, v);
    EXPECT_EQ(PctChange(g, 500, c.months), c.pct);
  }
}

// The growth series counts only while growth is 4.5 % or more.
TEST_F(HistoryStatsTest, PctChangeOfGrowthOnlyWhenItIsHigh) {
  History(1604, {5, 5, 5, 5, 5, 5, 6});
  const struct {
    float rate;
    int pct;
  } cases[] = {{4.4f, 0}, {4.5f, 20}, {6, 20}};
  for (const auto& c : cases) {
    g.GDPRate = c.rate;
    EXPECT_EQ(PctChange(g, 1604, 6), c.pct) << c.rate;
  }
}

}  // namespace
}  // namespace tess::testing::history_stats_test
