/*
 * Checks the routines that turn the entity counter, quarter and year into dates, along with small
 * helpers for number words, head counts, industry quality, file lookup and closing popups. A date
 * test sets those three fields on a ClockWorld, calls the routine, then reads the returned text or
 * the main window's label. The routines also write to the game state, PassVal1 and Quarter among
 * it, so the date tables build a new world for each row and no result leaks into the next.
 */
#include <gtest/gtest.h>

#include "clock_fixture.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/clock.h"

namespace tess::testing::calendar_test {
namespace {

// Every 500 counts make a month. In quarter 2, 640 / 500 is 1.28, so 0.28 of May's 31 days is
// 8.68, shown as May 9. A whole result is the end of a month, and counts past 1500 stay at the
// quarter's last day. In these rows dates of up to 14 characters carry the "Date:" lead-in, longer
// ones do not.
TEST(GameDate, DateLabelFollowsTheEntityCounter) {
  const struct {
    int32_t cocnt, quarter, year;
    std::string label;
  } cases[] = {
      {11, 1, 2026, " January 1, 2026 -- Ends in 2029"},
      {500, 1, 2026, " January 31, 2026 -- Ends in 2029"},
      {1000, 1, 2028, " February 29, 2028 -- Ends in 2029"},
      {1000, 1, 2026, " February 28, 2026 -- Ends in 2029"},
      {1500, 1, 2026, " Date:  March 31, 2026 -- Ends in 2029"},
      {1600, 1, 2026, " Date:  March 31, 2026 -- Ends in 2029"},
      {2, 1, 2026, " Date:  March 31, 2026 -- Ends in 2029"},  // a player's own tick
      {640, 2, 2026, " Date:  May 9, 2026 -- Ends in 2029"},
      {1250, 3, 2026, " September 15, 2026 -- Ends in 2029"},
      {1500, 3, 2026, " September 30, 2026 -- Ends in 2029"},
  };
  for (const auto& c : cases) {
    ClockWorld w;
    w.StartGame();
    w.g.COCNT = c.cocnt;
    w.g.Quarter = c.quarter;
    w.g.Year = c.year;
    ShowGameDate(w.g);
    EXPECT_EQ(w.Label(kDateLabel), c.label) << "COCNT " << c.cocnt;
    EXPECT_EQ(w.g.PassVal1, 0);
  }
}

TEST(GameDate, TradeDateIgnoresTheLeadIn) {
  ClockWorld w;
  w.StartGame();
  w.g.COCNT = 640;
  w.g.Quarter = 2;
  EXPECT_EQ(TradeDateText(w.g), "Trade Date:  May 9, 2026 ");
  // ShowGameDate was not called here: TradeDateText itself refreshes the date label.
  EXPECT_EQ(w.Label(kDateLabel), " Date:  May 9, 2026 -- Ends in 2029");
  w.g.COCNT = 11;
  w.g.Quarter = 1;
  EXPECT_EQ(TradeDateText(w.g), "Trade Date:  January 1, 2026 ");
}

// The expected days fit a part day counted as a full one: half of 31 is 15.5, day 16. DayOfMonth
// also leaves the month's length in PassVal1.
TEST(GameDate, DayOfMonthUsesTheMonthsDivisor) {
  const struct {
    int32_t month;
    double fraction;
    int32_t year, day, days;
  } cases[] = {
      {3, 0.5, 2026, 16, 31},  // game month 2.5
      {2, 0.5, 2028, 15, 29},  // game month 1.5 in a leap year
      {2, 0.5, 2026, 14, 28},
      {2, 0.5, 2100, 15, 29},  // no century rule
      {4, 0.5, 2026, 15, 30},
      {1, 0.0, 2026, 1, 31},   // day 0 becomes 1
  };
  for (const auto& c : cases) {
    ClockWorld w;
    w.g.Year = c.year;
    EXPECT_EQ(DayOfMonth(w.g, c.month, c.fraction), c.day) << c.month << " " << c.fraction;
    EXPECT_EQ(w.g.PassVal1, c.days);
  }
}

// Entity 1200 reports at 1200 / 500 = 2.4, so 0.4 of March's 31 days is 12.4, the 13th. Entity 400
// has passed at count 800, so its 0.8 falls in April: 24 of 30 days.
TEST(GameDate, NextReportDate) {
  const struct {
    int32_t cocnt, quarter, entity;
    std::string date;
  } cases[] = {
      {800, 1, 1200, "March 13, 2026"},    // its turn is still to come
      {800, 1, 400, "April 24, 2026"},     // passed: three months on
      {800, 4, 400, "January 25, 2027"},   // passed in December's quarter
      {800, 1, 1500, "March 31, 2026"},
      {2, 1, 400, "April 24, 2026"},       // a player's tick closes the quarter
      {3, 1, 400, "January 25, 2026"},     // the first tick after the players'
  };
  for (const auto& c : cases) {
    ClockWorld w;
    w.StartGame();
    w.g.COCNT = c.cocnt;
    w.g.Quarter = c.quarter;
    EXPECT_EQ(NextReportDate(w.g, c.entity), c.date) << c.cocnt << " " << c.entity;
  }
}

TEST(GameDate, NextReportLine) {
  ClockWorld w;
  // Must come before StartGame, which loads a game for the rest of the test.
  EXPECT_EQ(NextReportDate(w.g, 400), "March 31, 2026");  // no game: the calendar year
  w.StartGame();
  w.g.COCNT = 800;
  w.g.Selected = 1200;
  ShowNextReport(w.g);
  EXPECT_EQ(w.Label(kNextReportLabel), "Next Report: March 13, 2026");
  w.g.NoGame = "Y";
  ShowNextReport(w.g);
  EXPECT_EQ(w.Label(kNextReportLabel), "Next Report Date: Game Over");
}

// Count 750 in quarter 3 is 6 + 1.5 = 7.5. Counts up to the number of players give the quarter's
// end, larger ones stop there too, and the least result is 0.01.
TEST(GameMonthTest, FractionalMonthOfTheYear) {
  const struct {
    int32_t counter, quarter, players;
    double month;
  } cases[] = {
      {750, 3, 2, 7.5}, {2, 1, 10, 3.0}, {1600, 1, 2, 3.0},
      {1600, 4, 2, 12.0}, {1, 1, 0, 0.01}, {250, 0, 2, 0.5},
  };
  for (const auto& c : cases) {
    ClockWorld w;
    w.g.Quarter = c.quarter;
    w.g.NumPlayers = c.players;
    EXPECT_DOUBLE_EQ(GameMonth(w.g, c.counter), c.month) << c.counter;
  }
}

TEST(GameMonthTest, QuarterBelowOneIsCorrected) {
  ClockWorld w;
  w.g.Quarter = 0;
  // The result is dropped because the correction written back to the state is what counts.
  GameMonth(w.g, 100);
  EXPECT_EQ(w.g.Quarter, 1);
}

// Each text starts with a space and the sign is lost. A longest of 6 forces digits for
// seventy-five, while 0 still lets twenty-five be spelt out.
TEST(NumberWordTest, WordsDigitsAndPercent) {
  const struct {
    int32_t n, longest, percent;
    std::string text;
  } cases[] = {
      {25, 0, 0, " twenty-five"}, {37, 0, 1, " 37%"},
      {25, 0, 1, " twenty-five percent"}, {0, 0, 1, " 0 percent"},
      {-3, 0, 0, " three"}, {75, 6, 1, " 75%"},
      {75, 6, 0, " 75"}, {101, 0, 0, " 101"},
  };
  ClockWorld w;
  for (const auto& c : cases)
    EXPECT_EQ(NumberWord(w.g, c.n, c.longest, c.percent), c.text) << c.n;
}

TEST(HumansStillInTest, CountsHumansNotOut) {
  ClockWorld w;
  w.g.NumPlayers = 4;
  w.g.PlayerStatus(1) = "Ann";
  w.g.PlayerStatus(2) = "Bot";
  w.g.IsComputer(2) = 1;
  w.g.PlayerStatus(3) = "...OUT...";
  w.g.PlayerStatus(4) = "Cy";
  // A filled seat past NumPlayers shows that the count stops at that number.
  w.g.PlayerStatus(5) = "Beyond NumPlayers";
  EXPECT_EQ(HumansStillIn(w.g), 2);
}

// Qualities run from 0 to 9, so the midpoint 4.5 becomes 4, giving 9 - 4 = 5 and 4 - 0 = 4.
// Counting the gone company's 50 would move it to 25.
TEST(MagVsIndustryTest, QualityAgainstTheIndustryMidpoint) {
  ClockWorld w;
  auto member = [&](int32_t n, int32_t quality, int32_t status) {
    w.g.IndNum(n) = 5;
    w.g.ST(n) = status;
    w.g.MgmtQuality(n) = quality;
  };
  member(200, 0, 1);
  member(201, 9, 1);
  member(202, 3, 1);
  member(203, 50, 2);  // gone: does not count
  EXPECT_EQ(MagVsIndustry(w.g, 201, 0), 5);  // midpoint 0 + 4.5 rounded to even
  EXPECT_EQ(MagVsIndustry(w.g, 200, 1), 4);
  w.g.MgmtQuality(201) = 5;                   // span 5: no midpoint
  EXPECT_EQ(MagVsIndustry(w.g, 201, 0), 0);
  EXPECT_EQ(MagVsIndustry(w.g, 201, 1), 0);
  EXPECT_EQ(MagVsIndustry(w.g, 5, 0), 0);     // a player
}

TEST(FileExistsTest, FilesAndFoldersButNotHiddenEntries) {
  ClockWorld w;
  w.dir.Write("ZEP101.DAT", "x");
  w.dir.Write(".hidden", "x");
  // The lower-case name must find the upper-case file; -1 means found.
  EXPECT_EQ(FileExists(w.g, w.dir.path() + "zep101.dat"), -1);
  EXPECT_EQ(FileExists(w.g, w.dir.path()), -1);
  EXPECT_EQ(FileExists(w.g, w.dir.path() + "MISSING.DAT"), 0);
  EXPECT_EQ(FileExists(w.g, w.dir.path() + ".hidden"), 0);
}

TEST(CloseAllPopupsTest, SubmenuOnlyInModeOneChartAlways) {
  for (int32_t mode : {0, 1}) {
    ClockWorld w;
    // The windows are opened directly, so the matching state fields are set by hand below.
    auto open = [&](const char* name) {
      const platform::FormHandle h = w.hp.ui.NewForm(0, {name, name, 0, 0, 100, 100});
      w.hp.ui.ShowModeless(h, true);
      return h;
    };
    const auto form2 = open("FORM2");
    const auto form5 = open("FORM5");
    const auto form17 = open("FORM17");
    w.g.Form2Open = 2;
    w.g.Form5Open = 1;
    w.g.ChartEntity = 300;
    CloseAllPopups(w.g, mode);
    EXPECT_EQ(w.hp.ui.IsOpen(form2), mode == 0) << mode;
    // Closing the submenu sets Form2Open back to 1, not 0.
    EXPECT_EQ(w.g.Form2Open, mode == 0 ? 2 : 1);
    EXPECT_FALSE(w.hp.ui.IsOpen(form5));
    EXPECT_EQ(w.g.Form5Open, 0);
    EXPECT_FALSE(w.hp.ui.IsOpen(form17));
    EXPECT_EQ(w.g.ChartEntity, 0);
  }
}

}  // namespace
}  // namespace tess::testing::calendar_test
