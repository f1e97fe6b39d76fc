/*
 * Runs SplitIndex on a game state filled in by hand and checks what it rewrites: the index with
 * its ratio and start, the month history, and the futures and alert records. Index and Ledgers set
 * up that state in the shared `g`, so they must run before SplitIndex. Ledger records are text
 * with fields parted by bars and are compared as whole strings, number formatting included.
 */
#include "reports/split_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "tests/market/fixture.h"

namespace tess::testing::split_index_test {
namespace {

const std::string kSplitNotice =
    "Because the Global Stock Index has reached a very high level of over 90,000, the index divisor has been "
    "changed by a factor of 5, splitting the index to 1/5 of its former level.";
const std::string kReverseNotice =
    "Because the Global Stock Index has reached a very low level, below 1,000, the index divisor has been "
    "changed by a factor of 5, reverse splitting the index to 5 times its former level.";

class SplitIndexTest : public MarketTest {
 protected:
  // An index of `level` whose history holds three months around it.
  void Index(double level, int32_t start = 0) {
    g.StockIndex = level;
    g.IndexRatio = 3.5;
    g.IndexStart = start;
    // Slot 0 holds the number of months that follow, not a price, so it must not be scaled with
    // them; the split test expects it to stay 3.
    g.SP_LAST(0, kStockIndexSeries) = 3;
    for (long m = 1; m <= 3; ++m) {
      g.SP_LAST(m, kStockIndexSeries) = level - 100 * m;
      g.HistHigh(m, kStockIndexSeries) = level + 500;
      g.HistLow(m, kStockIndexSeries) = level - 700;
    }
  }

  void Ledgers() {
    // The third field is the signed position and the last is the price. A split changes the first
    // four records; the OIL entry and the one cut short must come back unchanged.
    const char* const futures[] = {"STOCKS|3|10|6|2031|50000|12.34", "STOCKS|4|3|9|2031|20000|800",
                                   "STOCKS|5|-2|9|2031|20000|800",   "STOCKS|6|1|9|2031|20000|800",
                                   "OIL|3|10|6|2031|50000|12.34",    "STOCKS|3|10"};
    const char* const alerts[] = {"3009|2|UP|95000|4|2031|1200", "3008|2|UP|95000|4|2031|1200",
                                  "500|2|UP|95000|4|2031|1200", "3009|2|UP"};
    for (long i = 1; i <= 6; ++i) g.FuturesLedger(i) = futures[i - 1];
    for (long i = 1; i <= 4; ++i) g.Alerts(i) = alerts[i - 1];
    // Slot 0 holds the entry count as text and must agree with the records filled in above.
    g.FuturesLedger(0) = "6";
    g.Alerts(0) = "4";
  }
};

TEST_F(SplitIndexTest, OutsideItsBandTheIndexSplitsOrReverseSplits) {
  const struct {
    // The ratio moves against the index so that their product holds: 95,000 * 3.5 and 19,000 *
    // 17.5 both make 332,500.
    double level, index, ratio;
    // Both cases begin with a start of 0, which counts as 5,000: 5,000 / 5 = 1,000 and 5,000 * 5 =
    // 25,000.
    int32_t start;
    double points;  // what every price in index points is multiplied by
    const std::string& notice;
    std::vector<std::string> futures;  // entries 1..6 afterwards
    std::string alert;                 // entry 1 afterwards
  } cases[] = {
      {95000, 19000, 3.5 * 5, 1000, 0.2, kSplitNotice,
       {"STOCKS|3|50|6|2031|50000|2.47", "STOCKS|4|15|9|2031|20000|160", "STOCKS|5|-10|9|2031|20000|160",
        "STOCKS|6|5|9|2031|20000|160", "OIL|3|10|6|2031|50000|12.34", "STOCKS|3|10"},
       "3009|2|UP|19000.00|4|2031|1200"},
      // A live position keeps one contract on its side rather than none.
      {800, 4000, 3.5 * 0.2, 25000, 5, kReverseNotice,
       {"STOCKS|3|2|6|2031|50000|61.7", "STOCKS|4|1|9|2031|20000|4000", "STOCKS|5|-1|9|2031|20000|4000",
        "STOCKS|6|1|9|2031|20000|4000", "OIL|3|10|6|2031|50000|12.34", "STOCKS|3|10"},
       "3009|2|UP|475000.00|4|2031|1200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Index(c.level);
    Ledgers();
    const size_t shown = Notices().size();
    SplitIndex(g);
    EXPECT_DOUBLE_EQ(g.StockIndex, c.index);
    EXPECT_DOUBLE_EQ(g.IndexRatio, c.ratio);
    EXPECT_EQ(g.IndexStart, c.start);
    EXPECT_EQ(g.SP_LAST(0, kStockIndexSeries), 3);
    for (long m = 1; m <= 3; ++m) {
      SCOPED_TRACE(m);
      EXPECT_NEAR(static_cast<double>(g.SP_LAST(m, kStockIndexSeries)), c.points * (c.level - 100 * m), 1e-9);
      EXPECT_NEAR(static_cast<double>(g.HistHigh(m, kStockIndexSeries)), c.points * (c.level + 500), 1e-9);
      EXPECT_NEAR(static_cast<double>(g.HistLow(m, kStockIndexSeries)), c.points * (c.level - 700), 1e-9);
    }
    ASSERT_EQ(Notices().size(), shown + 1);
    EXPECT_EQ(Notices().back(), c.notice);
    for (long i = 1; i <= 6; ++i) EXPECT_EQ(g.FuturesLedger(i), c.futures[i - 1]);
    EXPECT_EQ(g.Alerts(1), c.alert);
    // Alerts on other series or on companies, and records short of their
    // fields, are left as they are.
    EXPECT_EQ(g.Alerts(2), "3008|2|UP|95000|4|2031|1200");
    EXPECT_EQ(g.Alerts(3), "500|2|UP|95000|4|2031|1200");
    EXPECT_EQ(g.Alerts(4), "3009|2|UP");
  }
}

// A position split five-fold past the most a futures record holds is held
// there, long or short; one just inside it splits in full.
TEST_F(SplitIndexTest, ASplitHoldsAPositionAtTheMostARecordHolds) {
  Index(95000);
  // Five times 2,000,000 lands exactly on the limit of 10,000,000, -2,000,001 would pass it by
  // five, and 1,999,999 gives 9,999,995 uncut. The price falls to a fifth even where the position
  // is held.
  g.FuturesLedger(1) = "STOCKS|3|2000000|6|2031|50000|500";
  g.FuturesLedger(2) = "STOCKS|4|-2000001|6|2031|50000|500";
  g.FuturesLedger(3) = "STOCKS|5|1999999|6|2031|50000|500";
  g.FuturesLedger(0) = "3";
  SplitIndex(g);
  EXPECT_EQ(g.FuturesLedger(1), "STOCKS|3|10000000|6|2031|50000|100");
  EXPECT_EQ(g.FuturesLedger(2), "STOCKS|4|-10000000|6|2031|50000|100");
  EXPECT_EQ(g.FuturesLedger(3), "STOCKS|5|9999995|6|2031|50000|100");
}

TEST_F(SplitIndexTest, AnIndexInsideItsBandOrZeroIsLeftAlone) {
  // Both limits belong to the band: 90,000 does not split and 1,000 does not reverse split. Zero
  // lies below the band but is an exception.
  for (double level : {90000.0, 1000.0, 0.0}) {
    SCOPED_TRACE(level);
    Index(level, 5000);
    Ledgers();
    SplitIndex(g);
    EXPECT_EQ(g.StockIndex, level);
    EXPECT_EQ(g.IndexRatio, 3.5);
    EXPECT_EQ(g.IndexStart, 5000);
    EXPECT_EQ(g.SP_LAST(1, kStockIndexSeries), level - 100);
    EXPECT_EQ(g.FuturesLedger(1), "STOCKS|3|10|6|2031|50000|12.34");
    EXPECT_EQ(g.Alerts(1), "3009|2|UP|95000|4|2031|1200");
  }
  EXPECT_TRUE(Notices().empty());
}

TEST_F(SplitIndexTest, OneCallChangesTheDivisorOnce) {
  // 600,000 / 5 is 120,000, still above the band, yet the call stops there; the next one reaches
  // 24,000. The start follows, from 5,000 to 1,000 to 200.
  Index(600000, 5000);
  SplitIndex(g);
  EXPECT_DOUBLE_EQ(g.StockIndex, 120000);
  EXPECT_EQ(g.IndexStart, 1000);
  SplitIndex(g);
  EXPECT_DOUBLE_EQ(g.StockIndex, 24000);
  EXPECT_EQ(g.IndexStart, 200);
  EXPECT_EQ(Notices().size(), 2u);
}

}  // namespace
}  // namespace tess::testing::split_index_test
