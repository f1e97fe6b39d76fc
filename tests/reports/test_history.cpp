/*
 * Exercises the monthly record kept for players, companies and market series. For subject n, slot
 * 0 of SP_LAST holds the number of the current month, and slots 1 to 60 form a ring of month-end
 * values with HistHigh and HistLow beside them. ChartsInsert records a value within the month;
 * ChartsUpdate ends the month and opens the next; the other functions add, lower, scale or clear
 * months already there. Tests change a value at its source, such as MktValue or Cash, and then
 * call one of these. The close may also draw from g.rng to widen a range.
 */
#include "reports/history.h"

#include <gtest/gtest.h>

#include "core/entity_ranges.h"
#include "tests/market/fixture.h"
#include "text/single.h"

namespace tess::testing::history_test {
namespace {

class HistoryTest : public MarketTest {
 protected:
  HistoryTest() {
    g.NumPlayers = 3;
    // A blank status keeps every seat in the game until a test marks one as out.
    for (int32_t p = 1; p <= kMaxPlayers; ++p) g.PlayerStatus(p) = "";
  }

  // An active corporation worth `value`.
  void Corp(int32_t n, double value) {
    Activate(n);
    g.MktValue(n) = value;
  }

  // A player in the game whose net worth is cash less loan.
  void Player(int32_t p, double cash, double loan) {
    g.ST(p) = 1;
    g.Cash(p) = cash;
    g.Loan(p) = loan;
  }

  void ExpectMonth(int32_t n, long slot, long double value, long double high, long double low) {
    SCOPED_TRACE(::testing::Message() << "subject " << n << ", slot " << slot);
    EXPECT_EQ(g.SP_LAST(slot, n), value);
    EXPECT_EQ(g.HistHigh(slot, n), high);
    EXPECT_EQ(g.HistLow(slot, n), low);
  }
};

TEST_F(HistoryTest, FirstRecordingOpensMonthOneAndLaterOnesWidenIt) {
  Corp(500, 40);
  ChartsInsert(g, 500);
  EXPECT_EQ(g.SP_LAST(0, 500), 1);
  ExpectMonth(500, 1, 40, 40, 40);
  // Recording again in the same month replaces the last value and can only widen the range: 40,
  // 46, 31, 35 ends as 35 with a high of 46 and a low of 31.
  g.MktValue(500) = 46;
  ChartsInsert(g, 500);
  g.MktValue(500) = 31;
  ChartsInsert(g, 500);
  g.MktValue(500) = 35;
  ChartsInsert(g, 500);
  ExpectMonth(500, 1, 35, 46, 31);
  EXPECT_EQ(g.SP_LAST(0, 500), 1);
}

TEST_F(HistoryTest, MonthCloseOpensTheNextSlotAndWrapsAfterSixty) {
  Corp(500, 40);
  g.SP_LAST(0, 500) = 59;
  // Fills every month with 7, so a slot the close leaves alone can be told from one it writes.
  for (long m = 1; m <= 60; ++m) g.SP_LAST(m, 500) = g.HistHigh(m, 500) = g.HistLow(m, 500) = 7;
  ChartsUpdate(g);
  EXPECT_EQ(g.SP_LAST(0, 500), 60);
  ExpectMonth(500, 60, 40, 40, 40);
  g.MktValue(500) = 44;
  ChartsUpdate(g);
  // Month 1 of five years ago gives way to the new month at the close.
  EXPECT_EQ(g.SP_LAST(0, 500), 1);
  ExpectMonth(500, 1, 44, 44, 44);
  // The close enters the value into the month it ends as well as the one it opens, so the 40 here
  // became 44. High and low are not checked, because the close may have spread them at random.
  EXPECT_EQ(g.SP_LAST(60, 500), 44);
  EXPECT_EQ(g.SP_LAST(2, 500), 7);
}

TEST_F(HistoryTest, WhoIsRecordedAndAtWhatValue) {
  Player(1, 1000, 5000);  // net worth -4000
  Player(2, 1000, 0);
  g.PlayerStatus(2) = "...OUT...";
  Corp(300, 12);
  g.ST(300) = 2;
  Corp(301, 12);
  g.ST(301) = 0;
  // Seat 5 is above NumPlayers.
  ChartsInsert(g, 1);
  ChartsInsert(g, 2);
  ChartsInsert(g, 5);
  ChartsInsert(g, 300);
  ChartsInsert(g, 301);
  // ChartsInsert raises the net worth of 1000 - 5000 = -4000 to 0.01.
  ExpectMonth(1, 1, 0.01, 0.01, 0.01);
  EXPECT_EQ(g.SP_LAST(0, 2), 0);
  EXPECT_EQ(g.SP_LAST(0, 5), 1);
  // A seat above NumPlayers still opens a month when recorded directly, at 0 and not at 0.01.
  ExpectMonth(5, 1, 0, 0, 0);
  EXPECT_EQ(g.SP_LAST(0, 300), 0);
  EXPECT_EQ(g.SP_LAST(0, 301), 0);

  // Empties the row that ChartsInsert just opened, so the 0 expected below shows that the close
  // passes this seat by.
  ClearHistoryRows(g, 5);
  ChartsUpdate(g);
  // The month's close takes the negative net worth as it is and ends the
  // month it entered it into.
  EXPECT_EQ(g.SP_LAST(0, 1), 2);
  EXPECT_EQ(g.SP_LAST(1, 1), -4000);
  EXPECT_EQ(g.HistLow(1, 1), -4000);
  EXPECT_EQ(g.SP_LAST(2, 1), -4000);
  EXPECT_EQ(g.SP_LAST(0, 2), 0);
  EXPECT_EQ(g.SP_LAST(0, 5), 0);
  EXPECT_EQ(g.SP_LAST(0, 300), 0);
  EXPECT_EQ(g.SP_LAST(0, 301), 0);
}

TEST_F(HistoryTest, MarketSeriesRecordTheirLevels) {
  g.PrimeRate = 7.25f;
  g.LongBondYield = 6.5f;
  g.ShortBondYield = 4.75f;
  g.GDPRate = 2.5f;
  g.StockIndex = 5123.5;
  g.OilPrice = 0.75f;
  g.GoldPrice = 1900.5f;
  g.SilverPrice = 24.25f;
  g.WheatPrice = 6.5f;
  g.CornPrice = 4.25f;
  g.BitcoinPrice = 61000;
  g.EthereumPrice = 3100;
  // In the order of the subject numbers from kFirstSeries. Oil alone is converted, from 0.75 to 75
  // dollars. All these figures are exact in binary, which lets the test compare them for equality.
  const long double expected[] = {7.25, 6.5, 4.75, 2.5, 5123.5, 75, 1900.5, 24.25, 6.5, 4.25, 61000, 3100};
  // Everything is recorded before anything is checked, so a series that wrote into another's row
  // would show.
  for (int32_t n = kFirstSeries; n <= kLastSeries; ++n) ChartsInsert(g, n);
  for (int32_t n = kFirstSeries; n <= kLastSeries; ++n) ExpectMonth(n, 1, expected[n - kFirstSeries], expected[n - kFirstSeries], expected[n - kFirstSeries]);
}

TEST_F(HistoryTest, GrowthIsClampedAndARecordingRoundsIt) {
  struct Case {
    float rate;
    float recorded;  // and left in GDPRate by ChartsInsert
    float closed;    // by ChartsUpdate
  };
  // Growth is held between -23 and 8.9 by both functions, but only ChartsInsert rounds to tenths:
  // -3.456 is recorded as -3.5 and closed as -3.456.
  const Case cases[] = {
      {9.47f, 8.9f, 8.9f},
      {-3.456f, -3.5f, -3.456f},
      {-30.0f, -23.0f, -23.0f},
      {2.25f, 2.2f, 2.25f},  // halves to the even tenth
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    // Starts each case in month one again, so slot 1 is the slot that both calls write.
    ClearHistoryRows(g, 1604);
    g.GDPRate = c.rate;
    ChartsInsert(g, 1604);
    EXPECT_EQ(g.GDPRate, c.recorded);
    EXPECT_EQ(g.SP_LAST(1, 1604), c.recorded);
    // Set a second time because ChartsInsert has left its rounded value in GDPRate.
    g.GDPRate = c.rate;
    ChartsUpdate(g);
    EXPECT_EQ(g.GDPRate, c.closed);
    EXPECT_EQ(g.SP_LAST(1, 1604), c.closed);
  }
}

TEST_F(HistoryTest, OnlySubjectsSixToSixteenHundredGetASpreadAtTheClose) {
  for (int32_t p = 1; p <= kMaxPlayers; ++p) Player(p, 50000 + 1000 * p, 0);
  g.NumPlayers = kMaxPlayers;
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) Corp(n, 10 + n % 17);
  g.PrimeRate = 7;
  g.StockIndex = 5000;
  g.GoldPrice = 1900;
  g.BitcoinPrice = 60000;
  bool spread = false;
  for (int month = 0; month < 6; ++month) {
    ChartsUpdate(g);
    for (int32_t n = 1; n <= kLastSeries; ++n) {
      const long c = static_cast<long>(g.SP_LAST(0, n));
      // The month just closed lies one slot before the current one, and before slot 1 comes slot
      // 60.
      const long closed = c == 1 ? 60 : c - 1;
      const long double v = g.SP_LAST(closed, n);
      const bool wide = g.HistHigh(closed, n) > v || g.HistLow(closed, n) < v;
      if (n <= 5 || n > kMaxEntity) {
        EXPECT_FALSE(wide) << "subject " << n;
      } else {
        // A draw may leave any one range narrow, so a single wide month among all subjects is
        // enough.
        spread = spread || wide;
        // A high may lie up to 12 % above the value and a low up to 10 % below it; the last digits
        // leave room for rounding.
        EXPECT_LE(g.HistHigh(closed, n), v * 1.1201L);
        EXPECT_GE(g.HistLow(closed, n), v * 0.8999L);
      }
    }
  }
  EXPECT_TRUE(spread);
}

// The close draws two numbers for a narrow high and two for a narrow low,
// none for a month already wide: the draws decide every later one.
TEST_F(HistoryTest, TheCloseDrawsOnlyForANarrowRange) {
  g.NumPlayers = 0;
  Corp(500, 100);
  g.SP_LAST(0, 500) = 4;
  g.HistHigh(4, 500) = 102;  // at least 1.02 x the value: no draw
  g.HistLow(4, 500) = 99;    // at most 0.99 x the value: no draw
  // A copy of the generator replays the same numbers. If both give the same next number after the
  // close, the close drew nothing.
  Rng before = g.rng;
  ChartsUpdate(g);
  EXPECT_EQ(g.rng.Rnd(), before.Rnd());
  ExpectMonth(500, 4, 100, 102, 99);

  g.SP_LAST(0, 500) = 4;
  g.HistHigh(4, 500) = g.HistLow(4, 500) = 100;
  before = g.rng;
  ChartsUpdate(g);
  // Declarators are evaluated from left to right, so these names take the draws in the order the
  // close used them: two for the high, then two for the low.
  const double h1 = before.Rnd(), h2 = before.Rnd(), l1 = before.Rnd(), l2 = before.Rnd();
  EXPECT_EQ(g.rng.Rnd(), before.Rnd());
  // The first draw decides whether to widen, three times in four, and the second by how much: 0.5
  // gives a high of 106.
  EXPECT_EQ(g.HistHigh(4, 500), 4 * h1 < 3 ? 100 + 100 * 0.12L * h2 : 100);
  // Two times in three the low drops by up to a tenth: a second draw of 0.5 gives 95.
  EXPECT_EQ(g.HistLow(4, 500), 3 * l1 < 2 ? 100 - 100 * 0.1L * l2 : 100);
  ExpectMonth(500, 5, 100, 100, 100);
}

TEST_F(HistoryTest, NumbersOutsideTheSubjectsAreIgnored) {
  // Zero, a negative number, the first number past the last series, and one far beyond.
  for (int32_t n : {0, -3, 1613, 99999}) {
    ChartsInsert(g, n);
    MakeHistory(g, n);
    SubtractFromHistory(g, n, 100);
    ClearHistoryRows(g, n);
  }
  EXPECT_EQ(g.SP_LAST(0, 0), 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(HistoryTest, MakeHistoryDrawsTwoMonthsBeforeACompanysFirst) {
  Corp(500, 50);
  // A marker that shows MakeHistory sets this slot back to 0.
  g.HistHigh(0, 500) = -1;
  ChartsInsert(g, 500);
  // Gives the real month a range of its own, which has to move with it from slot 1 to slot 3.
  g.HistHigh(1, 500) = 53;
  g.HistLow(1, 500) = 48;
  MakeHistory(g, 500);
  EXPECT_EQ(g.SP_LAST(0, 500), 3);
  EXPECT_EQ(g.HistHigh(0, 500), 0);
  ExpectMonth(500, 3, 50, 53, 48);
  for (long m : {1, 2}) {
    SCOPED_TRACE(m);
    // Invented values stay within 15 % of the present 50: from 42.5 up to, but not including,
    // 57.5.
    EXPECT_GE(g.SP_LAST(m, 500), 0.85 * 50);
    EXPECT_LT(g.SP_LAST(m, 500), 1.15 * 50);
    EXPECT_GE(g.HistHigh(m, 500), g.SP_LAST(m, 500));
    EXPECT_LE(g.HistLow(m, 500), g.SP_LAST(m, 500));
  }
  // Month 2 reaches month 3's value; month 1 overlaps month 2's range.
  EXPECT_GE(g.HistHigh(2, 500), 50);
  EXPECT_LE(g.HistLow(2, 500), 50);
  EXPECT_GE(g.HistHigh(1, 500), g.HistLow(2, 500));
  EXPECT_LE(g.HistLow(1, 500), g.HistHigh(2, 500));
  EXPECT_TRUE(errors.empty());
}

TEST_F(HistoryTest, MakeHistoryAddsOneMonthWhenTwoAreRecorded) {
  Corp(500, 50);
  // With two months on record, each moves up one slot and a single invented month goes into slot
  // 1. Its range has to reach 45, the value of the month that follows it.
  g.SP_LAST(0, 500) = 2;
  g.SP_LAST(1, 500) = g.HistHigh(1, 500) = g.HistLow(1, 500) = 45;
  g.SP_LAST(2, 500) = g.HistHigh(2, 500) = g.HistLow(2, 500) = 50;
  MakeHistory(g, 500);
  EXPECT_EQ(g.SP_LAST(0, 500), 3);
  ExpectMonth(500, 3, 50, 50, 50);
  ExpectMonth(500, 2, 45, 45, 45);
  EXPECT_GE(g.SP_LAST(1, 500), 0.85 * 50);
  EXPECT_LT(g.SP_LAST(1, 500), 1.15 * 50);
  EXPECT_GE(g.HistHigh(1, 500), 45);
  EXPECT_LE(g.HistLow(1, 500), 45);
}

TEST_F(HistoryTest, SubtractFromHistoryLowersTheFundAndItsMonths) {
  Corp(1590, 30);
  g.SP_LAST(0, 1590) = 3;
  for (long m : {1, 2, 3}) {
    g.SP_LAST(m, 1590) = 20 + m;
    g.HistHigh(m, 1590) = 22 + m;
    g.HistLow(m, 1590) = 19 + m;
  }
  // Each month drops by 5 as well: month 1 goes from 21, 23 and 20 to 16, 18 and 15.
  SubtractFromHistory(g, 1590, 500);  // 5 in MktValue units
  EXPECT_EQ(g.MktValue(1590), 25);
  ExpectMonth(1590, 1, 16, 18, 15);
  ExpectMonth(1590, 2, 17, 19, 16);
  // The current month then takes the new market value.
  ExpectMonth(1590, 3, 25, 25, 17);
  ExpectMonth(1590, 4, 0, 0, 0);
}

TEST_F(HistoryTest, SubtractFromHistoryKeepsEveryMonthAboveItsFloor) {
  // Worth 19, 29.5 and 10,000 against a market value of 30, so the last would push every figure
  // far below zero.
  const double amounts[] = {1900, 2950, 1e6};
  for (double amount : amounts) {
    SCOPED_TRACE(amount);
    // Puts the market value back to 30, which the previous amount had lowered.
    Corp(1590, 30);
    ClearHistoryRows(g, 1590);
    g.SP_LAST(0, 1590) = 5;
    for (long m = 1; m <= 5; ++m) {
      g.SP_LAST(m, 1590) = 10 + 5 * m;
      g.HistHigh(m, 1590) = 40;
      g.HistLow(m, 1590) = 9 + 3 * m;
    }
    SubtractFromHistory(g, 1590, amount);
    EXPECT_GE(g.MktValue(1590), 0.25_sgl);
    for (long m = 1; m <= 5; ++m) {
      SCOPED_TRACE(m);
      const long double v = g.SP_LAST(m, 1590);
      // The three floors are staggered, 0.24, 0.25 and 0.26, so that low, value and high keep
      // their order even when all are held up.
      EXPECT_GE(v, 0.25_sgl);
      EXPECT_GE(g.HistHigh(m, 1590), 0.26_sgl);
      EXPECT_GE(g.HistLow(m, 1590), 0.24_sgl);
      EXPECT_GE(g.HistHigh(m, 1590), v);
      EXPECT_LE(g.HistLow(m, 1590), v);
    }
    EXPECT_EQ(g.SP_LAST(6, 1590), 0);
  }
}

TEST_F(HistoryTest, ScaleHistoryLeavesTheCurrentMonthsSlot) {
  g.SP_LAST(0, 1605) = 2;
  g.SP_LAST(1, 1605) = g.HistHigh(1, 1605) = g.HistLow(1, 1605) = 95000;
  // The change is in percent: -80 leaves a fifth of 95,000, which is 19,000. Slot 0 holds a month
  // number and not a price, so it must stay 2.
  ScaleHistory(g, 1605, -80);
  EXPECT_EQ(g.SP_LAST(0, 1605), 2);
  EXPECT_NEAR(static_cast<double>(g.SP_LAST(1, 1605)), 19000, 1e-9);
  EXPECT_NEAR(static_cast<double>(g.HistLow(1, 1605)), 19000, 1e-9);
  EXPECT_EQ(g.SP_LAST(2, 1605), 0);
}

}  // namespace
}  // namespace tess::testing::history_test
