// The random parts of the monthly histories, over many draws: how often and
// how far a month's close widens a narrow range, and how a company's
// synthesised earlier months meet the months after them; and how lowering a
// fund's history mends a month whose range no longer holds its value.
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/history.h"
#include "tests/market/fixture.h"

namespace tess::testing::history_rules_test {
namespace {

class HistoryRuleTest : public MarketTest {
 protected:
  static constexpr int32_t kCo = 500;

  HistoryRuleTest() {
    g.NumPlayers = 0;
    Activate(kCo);
    g.MktValue(kCo) = 100;
  }
};

// A month closing at 100 whose range is narrower than 102..99 gets a wider
// high three times in four, by up to 12 %, and a wider low two times in
// three, by up to 10 %.
TEST_F(HistoryRuleTest, TheCloseWidensANarrowHighThreeTimesInFourAndALowTwoInThree) {
  constexpr int kCloses = 2000;
  int highs = 0, lows = 0;
  long double top = 100, bottom = 100;
  for (int i = 0; i < kCloses; ++i) {
    g.SP_LAST(0, kCo) = 4;
    g.HistHigh(4, kCo) = g.HistLow(4, kCo) = 100;
    ChartsUpdate(g);
    highs += g.HistHigh(4, kCo) > 100 ? 1 : 0;
    lows += g.HistLow(4, kCo) < 100 ? 1 : 0;
    top = std::max(top, g.HistHigh(4, kCo));
    bottom = std::min(bottom, g.HistLow(4, kCo));
  }
  EXPECT_NEAR(highs / double(kCloses), 0.75, 0.03);
  EXPECT_NEAR(lows / double(kCloses), 2 / 3.0, 0.03);
  EXPECT_GT(top, 111.5);
  EXPECT_LE(top, 112);
  EXPECT_LT(bottom, 90.5);
  EXPECT_GE(bottom, 90);
}

// With one month recorded, two are synthesised before it: the nearer one's
// range reaches the recorded month's value, the earlier one's only has to
// overlap the nearer one's range, so it need not reach its value.
TEST_F(HistoryRuleTest, TheEarlierSynthesisedMonthOverlapsTheNextRangeWithoutReachingItsValue) {
  int short_high = 0, long_low = 0;
  for (int i = 0; i < 200; ++i) {
    ClearHistoryRows(g, kCo);
    g.MktValue(kCo) = 50;
    ChartsInsert(g, kCo);
    MakeHistory(g, kCo);
    ASSERT_EQ(g.SP_LAST(0, kCo), 3);
    EXPECT_GE(g.HistHigh(2, kCo), 50);
    EXPECT_LE(g.HistLow(2, kCo), 50);
    EXPECT_GE(g.HistHigh(1, kCo), g.HistLow(2, kCo));
    EXPECT_LE(g.HistLow(1, kCo), g.HistHigh(2, kCo));
    short_high += g.HistHigh(1, kCo) < g.SP_LAST(2, kCo) ? 1 : 0;
    long_low += g.HistLow(1, kCo) > g.SP_LAST(2, kCo) ? 1 : 0;
  }
  EXPECT_GT(short_high, 0);
  EXPECT_GT(long_low, 0);
}

// Lowering by 5 a month recorded with a high below its value, and one with
// a low above it: the high becomes 1 % above the value, the low 1 % below.
TEST_F(HistoryRuleTest, LoweringAFundsHistoryMendsARangeThatMissesItsValue) {
  const struct Case {
    long double value, high, low;
    long double high_after, low_after;
  } cases[] = {
      {20, 0, 0, 15 * 1.01L, 0.24L},
      {20, 40, 30, 35, 15 * 0.99L},
      {20, 25, 18, 20, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.high));
    ClearHistoryRows(g, 1590);
    Activate(1590);
    g.MktValue(1590) = 30;
    g.SP_LAST(0, 1590) = 2;
    g.SP_LAST(1, 1590) = c.value;
    g.HistHigh(1, 1590) = c.high;
    g.HistLow(1, 1590) = c.low;
    SubtractFromHistory(g, 1590, 500);
    EXPECT_EQ(g.SP_LAST(1, 1590), 15);
    EXPECT_NEAR(static_cast<double>(g.HistHigh(1, 1590)), static_cast<double>(c.high_after), 1e-6);
    EXPECT_NEAR(static_cast<double>(g.HistLow(1, 1590)), static_cast<double>(c.low_after), 1e-6);
  }
}

}  // namespace
}  // namespace tess::testing::history_rules_test
