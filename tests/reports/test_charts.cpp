// The five-year chart: the axis it chooses, the bars and marks it draws,
// the window's title, last value and refusals, and where its trade button
// leads.
#include "reports/charts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/industry_codes.h"
#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "shell/main_ids.h"
#include "tests/trading/desk_fixture.h"

namespace tess::testing::charts_test {
namespace {

using platform::ControlKind;
using platform::FormHandle;
using platform::headless::ControlState;
using platform::headless::FormDriver;

// Numbers under which the market series are charted. Players and companies are charted under their
// own numbers through the same g.ChartEntity.
constexpr int32_t kPrime = 1601, kLongBond = 1602, kGdp = 1604, kIndex = 1605, kOil = 1606, kGold = 1607;
constexpr int32_t kCorn = 1610, kBitcoin = 1611;

// One month of a history: close, high and low.
struct Month {
  long double close, high, low;
};

// A complete world that can stand alone as well as serve as a base of the test fixture. Tests that
// loop over cases build a new one for each case, because drawing can change the histories and the
// scripted windows stay with the world.
struct ChartWorld : TradingWorld {
  ChartWorld() {
    g.GameLoaded = 1;
    // Size 1 is the large chart and 2 the small one; the tests rely on the large one unless they
    // set the size themselves.
    g.ChartSize = 1;
    hp.ui.AcceptAllBoxes();
  }

  // Months 1..k of subject n, the last one current.
  void History(int32_t n, const std::vector<Month>& months) {
    for (std::size_t i = 0; i < months.size(); ++i) {
      const long slot = static_cast<long>(i + 1);
      g.SP_LAST(slot, n) = months[i].close;
      g.HistHigh(slot, n) = months[i].high;
      g.HistLow(slot, n) = months[i].low;
    }
    // Slot 0 holds the number of the current month's slot, not a price. Slots beyond the given
    // months are left as they were, and a test that needs the current month elsewhere has to
    // change slot 0 after this call.
    g.SP_LAST(0, n) = static_cast<long double>(months.size());
  }

  // The chart of n drawn into a bare window.
  FormHandle Draw(int32_t n) {
    // The window has the large size even for a small chart; the positions of what is drawn follow
    // g.ChartSize, not the window.
    const FormHandle form = hp.ui.NewForm(0, {"FORM17", "chart", 0, 0, 672, 400});
    g.ChartEntity = n;
    DrawChart(g, form);
    return form;
  }

  // The chart window of n; `play` ends it (by default the close button).
  FormDriver Chart(int32_t n, std::function<void(FormDriver&)> play = {}) {
    if (!play) play = [](FormDriver& f) { f.Click(kChartCloseButton); };
    // The script is registered first because the window is played inside the ChartWindow call. The
    // returned driver can still read the caption, texts and controls after the window has been
    // closed.
    hp.ui.OnForm("FORM17", play);
    g.ChartEntity = n;
    ChartWindow(g, 0);
    return hp.ui.Driver("FORM17");
  }

  // Bars, ticks and marks share one id per kind, so Find is not enough for them. The copies come
  // in the order of drawing, which puts the oldest month's bar first.
  std::vector<ControlState> Drawn(FormHandle form, int id) const {
    std::vector<ControlState> found;
    for (const ControlState& c : hp.ui.State(form)->controls)
      if (c.spec.id == id) found.push_back(c);
    return found;
  }
  std::string Text(FormHandle form, int id) const { return hp.ui.State(form)->Find(id)->text; }
  // The axis labels from the top (1.2 spans) down to the zero line.
  std::vector<std::string> AxisLabels(FormHandle form) const {
    std::vector<std::string> labels;
    // The label ids rise from the bottom of the axis to its top, so counting down gives the labels
    // as they are read on the screen.
    for (int id = kChartLastAxisLabel; id >= kChartFirstAxisLabel; --id) labels.push_back(Text(form, id));
    return labels;
  }
  bool Noticed(const std::string& part) const {
    for (const std::string& n : Notices())
      if (n.find(part) != std::string::npos) return true;
    return false;
  }
};

// The fixture is itself a ChartWorld, so single-case tests use its members directly; a local `w`
// in a looping test is a separate world and shares nothing with it.
class ChartTest : public ::testing::Test, public ChartWorld {};

// ---- the axis ----

TEST(ChartScaleMax, TakesTheFirstStepOfTheLadderAboveTheTop) {
  struct Case {
    long double top;
    int32_t axis;
  };
  // A top that equals a step moves on to the next one, so 299.99 gets 300 but 300 gets 400. The
  // ladder ends at 100,000, which is the one step that accepts its own value.
  for (const Case c : {Case{0, 1}, Case{0.5, 1}, Case{1, 3}, Case{299.99L, 300}, Case{300, 400}, Case{350, 400},
                       Case{3000, 4000}, Case{74999, 80000}, Case{80000, 100000}, Case{100000, 100000}})
    EXPECT_EQ(ChartScaleMax(c.top), c.axis) << static_cast<double>(c.top);
}

TEST_F(ChartTest, ANetWorthInMillionsIsDrawnInThousands) {
  // The highest high is 2,000,000, or 2,000 in thousands, and the next step is 2,500. The labels
  // are a fifth of that apart, 500, and the top one stands at 1.2 x 2,500 = 3,000.
  History(1, {{1500000, 1600000, 1400000}, {2000000, 2000000, 1900000}, {900000, 1000000, 800000}});
  const FormHandle form = Draw(1);
  EXPECT_EQ(AxisLabels(form), (std::vector<std::string>{"3000", "2500", "2000", "1500", "1000", "500", "0"}));
  // The 2,000 (thousand) high of the second month: 250 units a span of 2,500.
  const std::vector<ControlState> bars = Drawn(form, kChartBar);
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[1].spec.y, 330 - 200 + 1);
}

TEST_F(ChartTest, OnlyTheStockIndexKeepsValuesAboveSeventyFiveThousand) {
  struct Case {
    int32_t n;
    const char* top_label;
  };
  // The index keeps its high of 80,000, gets the axis 100,000 and so the top label 1.2 x 100,000 =
  // 120,000. Gold is drawn in thousands: its high becomes 80, and the label 102 is 1.2 x 85.
  for (const Case c : {Case{kIndex, "120000"}, Case{kGold, "102"}}) {
    ChartWorld w;
    w.History(c.n, {{76000, 80000, 70000}});
    EXPECT_EQ(w.AxisLabels(w.Draw(c.n)).front(), c.top_label) << c.n;
  }
}

TEST_F(ChartTest, GdpBelowZeroGetsAPercentAxisFromItsSnappedBottom) {
  struct Case {
    long double lowest;
    std::vector<std::string> labels;
  };
  // The bottom is snapped to a fixed value and the labels rise from it by a fifth of the span. A
  // low of -11 gives the bottom -12 and the span 20, so the steps are 4 and the top is -12 + 1.2 x
  // 20 = 12. A low of -12 already moves to the bottom -15 with the span 25.
  const Case cases[] = {
      {-3, {"12.0%", "9.0%", "6.0%", "3.0%", "0.0%", "-3.0%", "-6.0%"}},
      {-2, {"12.0%", "9.0%", "6.0%", "3.0%", "0.0%", "-3.0%", "-6.0%"}},   // -2 is still in -5..-2
      {-1.5, {"10.0%", "8.0%", "6.0%", "4.0%", "2.0%", "0.0%", "-2.0%"}},
      {-12, {"15.0%", "10.0%", "5.0%", "0.0%", "-5.0%", "-10.0%", "-15.0%"}},
      {-11, {"12.0%", "8.0%", "4.0%", "0.0%", "-4.0%", "-8.0%", "-12.0%"}},
      {-22, {"12.0%", "6.0%", "0.0%", "-6.0%", "-12.0%", "-18.0%", "-24.0%"}},
  };
  for (const Case& c : cases) {
    ChartWorld w;
    w.History(kGdp, {{2, 3, c.lowest}});
    EXPECT_EQ(w.AxisLabels(w.Draw(kGdp)), c.labels) << static_cast<double>(c.lowest);
  }
}

TEST_F(ChartTest, GdpBarsAreLiftedAboveTheZeroLine) {
  for (const int size : {1, 2}) {
    ChartWorld w;
    w.g.ChartSize = size;
    w.History(kGdp, {{-3, -3, -3}});
    const FormHandle form = w.Draw(kGdp);
    // -3 % on an axis from -6 (span 15) is lifted by 6.1 (large) or 6.2 (small).
    const int base = size == 1 ? 330 : 165, height = size == 1 ? 250 : 125;
    // The lift is slightly more than the 6 between the bottom and zero, so that a month at the
    // very bottom still stands above the base line. For the large chart -3 + 6.1 = 3.1, and 250 x
    // 3.1 / 15 is about 51.7 units, which puts the bar at y = 278 + 1.
    const long double lifted = size == 1 ? 3.1L : 3.2L;
    const std::vector<ControlState> bars = w.Drawn(form, kChartBar);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].spec.y, static_cast<int>(std::lround(static_cast<double>(base - height * lifted / 15))) + 1)
        << size;
  }
}

// ---- the bars and the calendar ----

TEST_F(ChartTest, AShortHistoryEndsAtTheLastBar) {
  History(kOil, {{50, 60, 40}, {55, 60, 50}, {52, 52, 52}});
  const FormHandle form = Draw(kOil);
  const std::vector<ControlState> bars = Drawn(form, kChartBar);
  ASSERT_EQ(bars.size(), 3u);
  // The current month has a fixed place at 600 and earlier months stand 10 units apart to its
  // left, so three months start at 580 and the space before them stays empty.
  EXPECT_EQ(bars[0].spec.x, 29 + 580);
  EXPECT_EQ(bars[2].spec.x, 29 + 600);
  // Axis 75: the first month reaches from 40 to 60.
  EXPECT_EQ(bars[0].spec.y, 330 - 200 + 1);
  // Each end is rounded before the subtraction: 60 of 75 is 200 units of 250, and 40 of 75 is
  // 133.3, taken as 133. The height is therefore 67.
  EXPECT_EQ(bars[0].spec.h, 200 - 133);
  EXPECT_EQ(bars[2].spec.h, 4);  // a flat month
  EXPECT_EQ(bars[2].spec.w, 5);
  // The close ticks follow the bars, after the value labels' seven marks.
  const std::vector<ControlState> ticks = Drawn(form, kChartTick);
  ASSERT_EQ(ticks.size(), 7u + 3u);
  // The tick starts 2 units before the bar and is 9 wide, so it sticks out by 2 on both sides of a
  // bar 5 wide. Its height comes from the close: 50 of 75 is 166.7 units, rounded to 167.
  EXPECT_EQ(ticks[7].spec.x, 29 + 580 - 2);
  EXPECT_EQ(ticks[7].spec.y, 330 - 167 + 1);
  EXPECT_EQ(ticks[7].spec.w, 9);
}

TEST_F(ChartTest, AFullHistoryIsReadFromTheMonthAfterTheCurrentOne) {
  std::vector<Month> months;
  // The high of each month equals its slot number, so the height of a bar tells which slot it was
  // read from.
  for (int k = 1; k <= 60; ++k) months.push_back({static_cast<long double>(k), static_cast<long double>(k), 1});
  History(kCorn, months);
  // This has to follow History, which has just set slot 0 to 60. The months are then read from 21
  // to 60 and on from 1 to 20.
  g.SP_LAST(0, kCorn) = 20;  // slot 20 is this month, slot 21 the oldest
  const std::vector<ControlState> bars = Drawn(Draw(kCorn), kChartBar);
  ASSERT_EQ(bars.size(), 60u);
  // Axis 75: the oldest month (21) and the current one (20).
  EXPECT_EQ(bars[0].spec.y, 330 - 70 + 1);
  EXPECT_EQ(bars[59].spec.y, 330 - 67 + 1);
}

TEST_F(ChartTest, SmallCompanyBarsAreFramesAndEveryOtherSmallBarIsFilled) {
  struct Case {
    int32_t n;
    int size;
    ControlKind bar;
  };
  // The frame needs both a company as the subject and the small size; the other rows change one of
  // the two and get a filled bar. With a single month recorded, its bar stands in the current
  // month's place.
  for (const Case c : {Case{C, 2, ControlKind::kFrameRect}, Case{C, 1, ControlKind::kFilledRect},
                       Case{1, 2, ControlKind::kFilledRect}, Case{kGold, 2, ControlKind::kFilledRect}}) {
    ChartWorld w;
    w.g.ChartSize = c.size;
    w.History(c.n, {{500, 520, 480}});
    const std::vector<ControlState> bars = w.Drawn(w.Draw(c.n), kChartBar);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].spec.kind, c.bar) << c.n << " " << c.size;
    EXPECT_EQ(bars[0].spec.x, c.size == 1 ? 29 + 600 : 20 + 300);
    EXPECT_EQ(bars[0].spec.w, c.size == 1 ? 5 : 2);
  }
}

// Each year of the axis is written under the mark where it begins: the
// labels stand a year of marks apart, and the current year's months stand
// to the right of its label's centre, the months before it to the left.
TEST_F(ChartTest, YearLabelsStandUnderTheMarksWhereTheirYearsBegin) {
  struct Case {
    int size, quarter, cocnt, month;
  };
  // COCNT tells how far the quarter has run: 100 and 300 fall in its first month, 700 in its
  // second and 1200 in its third. Quarter 2 with 700 is therefore month 3 + 2 = 5.
  const Case cases[] = {{1, 1, 100, 1},  {1, 2, 700, 5},  {1, 3, 1200, 9}, {1, 4, 300, 10}, {1, 4, 1200, 12},
                        {2, 1, 100, 1},  {2, 2, 700, 5},  {2, 3, 1200, 9}, {2, 4, 300, 10}, {2, 4, 1200, 12}};
  for (const Case& c : cases) {
    ChartWorld w;
    w.g.ChartSize = c.size;
    w.g.Quarter = c.quarter;
    w.g.COCNT = c.cocnt;
    w.History(kGold, std::vector<Month>(60, Month{500, 520, 480}));
    const FormHandle form = w.Draw(kGold);
    const auto centre = [&](int id) {
      const ControlState* label = w.hp.ui.State(form)->Find(id);
      return label->spec.x + label->spec.w / 2;
    };
    // Twelve months at 10 units each on the large chart, or at 5 on the small one.
    const int year_dx = c.size == 1 ? 120 : 60;
    const std::string context = std::to_string(c.size) + " month " + std::to_string(c.month);
    for (int id = kChartFirstYearLabel; id <= kChartLastYearLabel; ++id)
      EXPECT_EQ(w.Text(form, id), std::to_string(w.g.Year - (kChartLastYearLabel - id))) << context;
    // The distance from the first label to the second is left open, because the first one has to
    // keep clear of the word YEAR, which is checked at the end of the loop.
    for (int id = kChartFirstYearLabel + 2; id <= kChartLastYearLabel; ++id)
      EXPECT_EQ(centre(id) - centre(id - 1), year_dx) << context << " label " << id;

    const int current = centre(kChartLastYearLabel);
    bool on_a_year_mark = false;
    // A mark's x lies one unit to the left of the label's centre, hence the + 1.
    for (const ControlState& mark : w.Drawn(form, kChartYearMark)) on_a_year_mark |= mark.spec.x + 1 == current;
    EXPECT_TRUE(on_a_year_mark) << context;
    const std::vector<ControlState> bars = w.Drawn(form, kChartBar);
    ASSERT_EQ(bars.size(), 60u);
    for (std::size_t k = 0; k < 60; ++k) {
      // The bars run from the oldest to the current month, so this year's are the last `month` of
      // the 60. In May they are bars 55 to 59, counted from zero.
      const bool this_year = k >= 60u - static_cast<std::size_t>(c.month);
      EXPECT_EQ(bars[k].spec.x > current, this_year) << context << " bar " << k + 1;
    }
    const ControlState* word = w.hp.ui.State(form)->Find(kChartYearAxis);
    EXPECT_EQ(word->text, "YEAR");
    EXPECT_GE(w.hp.ui.State(form)->Find(kChartFirstYearLabel)->spec.x, word->spec.x + word->spec.w) << context;
  }
}

TEST_F(ChartTest, QuarterMarksShiftWithTheMonthAndYearEndsStandTaller) {
  g.Quarter = 2;
  g.COCNT = 700;  // the quarter's second month: the marks move 10 left
  const FormHandle form = Draw(kGold);
  std::vector<int> year_ends;
  for (const ControlState& c : Drawn(form, kChartYearMark)) {
    year_ends.push_back(c.spec.x);
    EXPECT_EQ(c.spec.y, 338);
    EXPECT_EQ(c.spec.h, 10);
  }
  // Years are 120 units apart. The last mark, at 580, falls between December's bar position at 29
  // + 550 = 579 and January's at 589. No history is recorded here, so the marks come from the
  // calendar alone.
  EXPECT_EQ(year_ends, (std::vector<int>{100, 220, 340, 460, 580}));
  // Five years have 20 quarter ends; the five that end a year are drawn with the other id and must
  // not be drawn twice.
  EXPECT_EQ(Drawn(form, kChartQuarterMark).size(), 20u - 5u);
}

// ---- invented first months ----

TEST_F(ChartTest, ASeriesChartedInTheFirstQuarterGetsTwoEarlierMonths) {
  // Months are invented in the first quarter of the game's first year; the price is set as well,
  // since the recorded month has to match a live series.
  g.StartYear = g.Year;
  g.Quarter = 1;
  g.GoldPrice = 2000;
  History(kGold, {{2000, 2000, 2000}});
  const std::vector<ControlState> bars = Drawn(Draw(kGold), kChartBar);
  EXPECT_EQ(bars.size(), 3u);
  EXPECT_EQ(g.SP_LAST(0, kGold), 3);
  // The current slot moves from 1 to 3, and slots 2 and 3 receive the invented closes.
  const long double second = g.SP_LAST(2, kGold), third = g.SP_LAST(3, kGold);
  // The bounds are 0.96 and 1.03 times the 2,000 of the recorded month. The third close takes one
  // of these two factors exactly: from a second close of 2,000 it would be 2,060 or 1,920.
  EXPECT_GE(second, 1920);
  EXPECT_LE(second, 2060);
  EXPECT_TRUE(third == 1.03L * second || third == 0.96L * second);
  for (const long slot : {2L, 3L}) {
    const long double v = g.SP_LAST(slot, kGold);
    EXPECT_GE(g.HistHigh(slot, kGold), 1.02L * v);
    EXPECT_LE(g.HistHigh(slot, kGold), 1.06L * v);
    EXPECT_GE(g.HistLow(slot, kGold), 0.93L * v);
    EXPECT_LE(g.HistLow(slot, kGold), 0.97L * v);
  }
}

TEST_F(ChartTest, MonthsAreInventedOnlyWhereTheyAreMissingEarlyInTheFirstYear) {
  struct Case {
    const char* what;
    int32_t n;
    int quarter;
    bool first_year, second_month;
    long double current;  // SP_LAST(0, n) afterwards
  };
  // A current slot of 1 afterwards means that nothing was invented; the first four rows each miss
  // one condition. In the last row the condition holds but slot 2 is already filled, so the
  // current slot still becomes 3.
  for (const Case c : {Case{"second quarter", kGold, 2, true, false, 1}, Case{"second year", kGold, 1, false, false, 1},
                       Case{"GDP growth", kGdp, 1, true, false, 1}, Case{"a player", 1, 1, true, false, 1},
                       Case{"a second month kept", kGold, 1, true, true, 3}}) {
    ChartWorld w;
    w.g.GoldPrice = 2000;
    w.g.Quarter = c.quarter;
    w.g.StartYear = c.first_year ? w.g.Year : w.g.Year - 1;
    w.History(c.n, {{2, 2, 2}});
    // Slot 0 stays at 1 here, so the 7 lies beyond the current month; it must survive the filling
    // of the missing ones.
    if (c.second_month) w.g.SP_LAST(2, c.n) = 7;
    w.Draw(c.n);
    EXPECT_EQ(w.g.SP_LAST(0, c.n), c.current) << c.what;
    if (c.second_month) {
      EXPECT_EQ(w.g.SP_LAST(2, c.n), 7) << c.what;
    }
  }
}

TEST_F(ChartTest, ACompanyIsSynthesisedOnlyWhileMarked) {
  for (const bool marked : {true, false}) {
    ChartWorld w;
    w.g.StartYear = w.g.Year;
    w.g.Quarter = 1;
    w.History(C, {{500, 500, 500}});
    // A -1 in slot 0 of the highs is the mark that asks for invented months. Drawing clears it, so
    // a later drawing does not invent them again; without the mark the single month stays alone.
    w.g.HistHigh(0, C) = marked ? -1 : 0;
    w.Draw(C);
    EXPECT_EQ(w.g.SP_LAST(0, C), marked ? 3 : 1) << marked;
    EXPECT_EQ(w.g.HistHigh(0, C), 0) << marked;
  }
}

// ---- bad input ----

TEST_F(ChartTest, NothingToDrawDrawsNoBars) {
  // A price is the market value divided by the share count, so a count of zero is raised to 1, and
  // the change stays in the game's data after drawing.
  g.Shares(C) = 0;
  const FormHandle form = Draw(C);  // no history
  EXPECT_TRUE(Drawn(form, kChartBar).empty());
  EXPECT_EQ(g.Shares(C), 1);
  // For numbers that chart nothing, drawing stops before the axis, so the window has no controls
  // at all, whereas a valid subject without history lacks just its bars.
  for (const int32_t n : {0, -3, 1613}) {
    const FormHandle nothing = Draw(n);
    EXPECT_TRUE(hp.ui.State(nothing)->controls.empty()) << n;
  }
}

// ---- the window ----

TEST_F(ChartTest, WithoutAGameThereIsNoChart) {
  g.GameLoaded = 0;
  // A size of 0 is not a chart size; it becomes 2, the small chart, even when the window is then
  // refused.
  g.ChartSize = 0;
  g.ChartEntity = C;
  ChartWindow(g, 0);
  EXPECT_EQ(Notices().back(), "No charts are available until a game is loaded.");
  EXPECT_EQ(hp.ui.LastForm("FORM17"), 0);
  EXPECT_EQ(g.ChartSize, 2);
}

TEST_F(ChartTest, ANumberThatChartsNothingOpensNoWindow) {
  g.ChartEntity = 1613;
  ChartWindow(g, 0);
  EXPECT_EQ(hp.ui.LastForm("FORM17"), 0);
}

TEST_F(ChartTest, APriceAboveTenThousandAShareIsRefused) {
  struct Case {
    long double high, shares;
    const char* shown;  // "" = charted
  };
  // The limit applies to the high per share. 100,004 over 10 shares is 10,000.4, which is refused
  // and shown rounded up as 10001, while exactly 10,000 is still charted. Zero shares count as
  // one, so 20,000 is refused and 5,000 is not.
  for (const Case c : {Case{100004, 10, " 10001 "}, Case{100000, 10, ""}, Case{200000, 10, " 20000 "},
                       Case{20000, 0, " 20000 "}, Case{5000, 0, ""}}) {
    ChartWorld w;
    w.g.Shares(C) = c.shares;
    // The excessive high lies in the earlier month and the current one is moderate, so a refusal
    // shows that past months are examined too.
    w.History(C, {{c.high / 2, c.high, c.high / 4}, {500, 520, 480}});
    if (*c.shown == 0) {
      w.Chart(C);
      EXPECT_NE(w.hp.ui.LastForm("FORM17"), 0) << static_cast<double>(c.high);
      continue;
    }
    w.g.ChartEntity = C;
    ChartWindow(w.g, 0);
    EXPECT_EQ(w.hp.ui.LastForm("FORM17"), 0);
    ASSERT_FALSE(w.hp.ui.Boxes().empty());
    const auto& box = w.hp.ui.Boxes().back().box;
    EXPECT_EQ(box.caption, "Stock Split Required");
    EXPECT_EQ(box.text, std::string("The stock price was as high as") + c.shown +
                            "per share in recent years. Charts are not available where a stock price was above "
                            "10,000 per share during the past 5 years.\r\rUntil Acme Widgets does a stock split, "
                            "its price history will not fit on the stock chart.");
  }
}

TEST_F(ChartTest, AFundWhosePriceRanTooHighSplitsInstead) {
  const int32_t fund = 1590;
  Company(fund, "Tall Fund", "TALL");
  g.IndNum(fund) = kFundIndustry;
  g.MktValue(fund) = 5000;  // 500 a share
  // The older month works out at 20,000 a share with ten shares, which is above the limit,
  // although the present price is 500. The box appears as for other companies, but the fund then
  // splits at once and ends with more than ten shares.
  History(fund, {{200000, 200000, 200000}, {5000, 5000, 5000}});
  g.ChartEntity = fund;
  ChartWindow(g, 0);
  EXPECT_EQ(hp.ui.LastForm("FORM17"), 0);
  EXPECT_EQ(hp.ui.Boxes().back().box.caption, "Stock Split Required");
  EXPECT_EQ(Notices().back(), "Tall Fund does stock split....");
  EXPECT_GT(g.Shares(fund), 10);
}

TEST_F(ChartTest, TitlesNameTheSubjectAndALongHistoryIsFiveYears) {
  struct Case {
    int32_t n;
    int size;
    bool long_history;
    const char* title;
  };
  for (const Case c : {
           Case{kIndex, 1, false, "MONTHLY GLOBAL STOCK INDEX CHART"},
           Case{kIndex, 1, true, "FIVE-YEAR MONTHLY GLOBAL STOCK INDEX CHART"},
           Case{kIndex, 2, true, "Monthly Global Stock Index Chart"},
           Case{1, 1, false, "MONTHLY CHART OF NET WORTH FOR Ann"},
           Case{1, 2, false, "Monthly Net Worth Chart for Ann"},
           Case{C, 1, true, "FIVE-YEAR MONTHLY STOCK CHART FOR Acme Widgets (ACME)"},
           Case{C, 2, false, "Acme Widgets (ACME) Stock Chart"},
           Case{kOil, 1, false, "MONTHLY SPOT PRICE CHART FOR CRUDE OIL (In U.S. Dollars)"},
           Case{kOil, 2, false, "Monthly Spot Price Chart For Crude Oil (In U.S. Dollars)"},
           Case{kGdp, 1, false, "MONTHLY CHART FOR GROSS DOMESTIC PRODUCT (ANNUAL GROWTH RATE)"},
           Case{kGdp, 2, false, "Monthly Chart For Gross Domestic Product (Annual Growth Rate)"},
       }) {
    ChartWorld w;
    w.g.ChartSize = c.size;
    w.g.StockIndex = 5000;
    w.History(c.n, {{500, 520, 480}});
    // A value in slot 49 means that more than four years are recorded, and that is what adds
    // FIVE-YEAR to the title. The small chart leaves the words out even then.
    if (c.long_history) w.g.SP_LAST(49, c.n) = 400;
    EXPECT_EQ(w.Chart(c.n).Caption(), c.title);
  }
}

TEST_F(ChartTest, TheLastValueLabel) {
  struct Case {
    int32_t n;
    const char* over;  // NoGame
    double value;
    const char* label;
  };
  // Two decimals are kept up to 99,999.50 and dropped for 123,456. The words for a negative or
  // zero net worth appear once NoGame is "Y"; during the game -2,500 is shown as a number. GDP
  // growth has one decimal and the prime rate two.
  for (const Case c : {
           Case{1, "N", 500, "Last: 500.00"},
           Case{1, "N", 1234.5, "Last: 1,234.50"},
           Case{1, "N", 99999.5, "Last: 99,999.50"},
           Case{1, "N", 123456, "Last: 123,456"},
           Case{1, "N", -2500, "Last: -2,500.00"},
           Case{1, "Y", -2500, "Insolvent!"},
           Case{1, "Y", 0, "Bankrupt!"},
           Case{1, "Y", 700, "Last: 700.00"},
           Case{kGdp, "N", -2.5, "Last: -2.5%"},
           Case{kGdp, "N", 3, "Last: 3.0%"},
           Case{kPrime, "N", 6.25, "Last: 6.25%"},
       }) {
    ChartWorld w;
    w.g.NoGame = c.over;
    // The label takes the present value from the game's state; no history is recorded in this
    // test.
    if (c.n == 1) w.g.Cash(1) = c.value;
    if (c.n == kGdp) w.g.GDPRate = static_cast<float>(c.value);
    if (c.n == kPrime) w.g.PrimeRate = static_cast<float>(c.value);
    EXPECT_EQ(w.Chart(c.n).Text(kChartValueLabel), c.label) << c.n << " " << c.value;
  }
}

TEST_F(ChartTest, APlayerWhoIsOutReadsBankruptOnceTheGameIsOver) {
  g.NoGame = "Y";
  // The status text alone marks the player as out here; the test does not set the player's cash.
  g.PlayerStatus(2) = "...OUT...";
  EXPECT_EQ(Chart(2).Text(kChartValueLabel), "Bankrupt!");
}

TEST_F(ChartTest, ASeriesWithoutAValueSaysSoInsteadOfAnEarlierPrice) {
  g.PriceText = "50.00";  // what the last stock quote left
  g.GoldPrice = 0;
  EXPECT_EQ(Chart(kGold).Text(kChartValueLabel), "Last: N/A");
}

TEST_F(ChartTest, TheTradeButtonFitsTheSubject) {
  struct Case {
    const char* what;
    int32_t n;
    std::function<void(ChartWorld&)> setup;
    const char* caption;
    bool shown;
  };
  // The caption depends on the kind of subject and is set even when the button is hidden, so both
  // are checked. A company can be bought from its chart while it is the selected one, the game is
  // running and a holding slot is free.
  const Case cases[] = {
      {"selected company", C, {}, "&BUY", true},
      {"company not selected", C, [](ChartWorld& w) { w.g.Selected = 0; }, "&BUY", false},
      {"no slot for it", C,
       [](ChartWorld& w) {
         // Fifteen holdings in other companies fill the player's stock table, leaving no slot for
         // a new one.
         for (int k = 1; k <= 15; ++k) {
           w.Company(401 + k, "Held", "H" + std::to_string(k));
           w.Hold(w.P, k, 401 + k, 10);
         }
       },
       "&BUY", false},
      {"game over", C, [](ChartWorld& w) { w.g.NoGame = "Y"; }, "&BUY", false},
      {"prime rate", kPrime, {}, "&TRADE", false},
      {"GDP growth", kGdp, {}, "&TRADE", false},
      {"long bond", kLongBond, {}, "&TRADE", true},
      {"gold", kGold, {}, "&TRADE", true},
      {"another player", 2, {}, "&CHEAT ?", true},
  };
  for (const Case& c : cases) {
    ChartWorld w;
    if (c.setup) c.setup(w);
    w.History(c.n, {{500, 520, 480}});
    const FormDriver chart = w.Chart(c.n);
    EXPECT_EQ(chart.Text(kChartTradeButton), c.caption) << c.what;
    EXPECT_EQ(chart.Visible(kChartTradeButton), c.shown) << c.what;
  }
}

TEST_F(ChartTest, BuyOpensTheOrderDeskForTheCharted) {
  History(C, {{500, 520, 480}});
  // The quotation box is answered with No, so the test shows that the desk was reached without
  // placing an order.
  hp.ui.AnswerBox("ACME Stock Quotation", Answer::kNo);
  std::string label, quoted;
  Chart(C, [&](FormDriver& f) {
    label = f.Text(kChartValueLabel);
    // The quote is copied while the chart is still open, because g.PriceText is shared and the
    // desk reached through the button may write to it.
    quoted = g.PriceText;
    f.Click(kChartTradeButton);
  });
  EXPECT_EQ(label, "Last price for ACME: " + quoted);
  EXPECT_FALSE(quoted.empty());
  EXPECT_TRUE(Shown("ACME Stock Quotation"));
  EXPECT_EQ(g.ChartEntity, 0);
  ExpectNoErrors();
}

// The order desk counts its transaction after its own refresh of the main
// window: the chart's BUY leaves the main window showing the count left.
TEST_F(ChartTest, ABuyFromTheChartLeavesTheMainWindowCountingIt) {
  g.hForm1 = hp.ui.NewForm(0, {"FORM1", "Desk", 0, 0, 360, 232});
  // The label starts at a stale 5. With one trade made, a refresh before the purchase is counted
  // would show 4; just a refresh after it gives 5 - 2 = 3.
  hp.ui.AddControl(g.hForm1, {platform::ControlKind::kLabel, kTransactionsLabel, "Transactions Remaining:   5"});
  g.TurnTrades = 1;
  History(C, {{500, 520, 480}});
  ScriptPurchase("10");
  Chart(C, [](FormDriver& f) { f.Click(kChartTradeButton); });
  ExpectNoErrors();
  ASSERT_EQ(g.TurnTrades, 2);
  EXPECT_EQ(hp.ui.GetText(g.hForm1, kTransactionsLabel), "Transactions Remaining:  3");
}

TEST_F(ChartTest, TheTradeButtonOpensTheDeskOfTheChartedMarket) {
  struct Case {
    const char* what;
    int32_t n;
    const char* form;  // the desk's window
  };
  for (const Case c : {Case{"long bond", kLongBond, "FORM13"}, Case{"own net worth", 1, "FORM21"}}) {
    ChartWorld w;
    w.History(c.n, {{500, 520, 480}});
    // The desk's script is set before the chart opens, because the click on the trade button opens
    // the desk within the same call. It closes the desk at once, as the test asks merely whether
    // it was opened.
    w.hp.ui.OnForm(c.form, [](FormDriver& f) { f.Close(); });
    w.Chart(c.n, [](FormDriver& f) { f.Click(kChartTradeButton); });
    EXPECT_NE(w.hp.ui.LastForm(c.form), 0) << c.what;
    EXPECT_EQ(w.g.ChartEntity, 0) << c.what;
  }
}

TEST_F(ChartTest, AnotherPlayersCheatButtonOpensNothing) {
  History(2, {{500, 520, 480}});
  // The button ends the chart and resets g.ChartEntity as on other charts, but opens neither the
  // window of the player's own net worth nor a notice.
  Chart(2, [](FormDriver& f) { f.Click(kChartTradeButton); });
  EXPECT_EQ(hp.ui.LastForm("FORM21"), 0);
  EXPECT_EQ(g.ChartEntity, 0);
  EXPECT_TRUE(Notices().empty());
}

// The futures desk opens on the charted market, already picked; a market
// without futures opens it with nothing picked. The single-screen edition
// has no futures on the two coins.
TEST_F(ChartTest, CommodityChartsLeadToTheFuturesDesk) {
  struct Case {
    int32_t n;
    int single_screen;
    const char* selected;  // the desk's label; "" for no desk
  };
  for (const Case c : {Case{kGold, 0, "Selected:  Gold"}, Case{kBitcoin, 0, "Selected:  None"},
                       Case{kCorn, 1, "Selected:  Corn"}, Case{kBitcoin, 1, ""}}) {
    ChartWorld w;
    w.g.SingleScreen = c.single_screen;
    w.g.TradingLevel(TradingWorld::P) = 500;
    w.History(c.n, {{500, 520, 480}});
    std::string selected, first;
    // The first button shows the desk's state: it offers a market, &CRUDE OIL, while nothing is
    // picked, and &BUY once one is. If the desk never opens, both strings stay empty, which is
    // what the last case expects.
    w.hp.ui.OnEveryForm("FORM18", [&](FormDriver& f) {
      selected = f.Text(540);
      first = f.Text(542);
      f.Click(556);
    });
    w.Chart(c.n, [](FormDriver& f) { f.Click(kChartTradeButton); });
    EXPECT_EQ(selected, c.selected) << c.n << " " << c.single_screen;
    if (!selected.empty()) {
      EXPECT_EQ(first, selected == "Selected:  None" ? "&CRUDE OIL" : "&BUY");
    }
    EXPECT_EQ(w.g.ChartEntity, 0);
  }
}

TEST_F(ChartTest, TheSmallCloseButtonOfAnotherCompanyAlsoEndsTheReportWindow) {
  g.ChartSize = 2;
  // With nothing selected, the charted company differs from the selected one. That and the small
  // size are the conditions under which closing the chart also closes the open report window.
  g.Selected = 0;
  History(C, {{500, 520, 480}});
  const FormHandle report = hp.ui.NewForm(0, {"FORM4", "report", 0, 0, 100, 100});
  hp.ui.ShowModeless(report, true);
  Chart(C);
  EXPECT_FALSE(hp.ui.IsOpen(report));
}

TEST_F(ChartTest, TheWindowIsLaidOutForItsSize) {
  struct Case {
    int size;
    int plot_w, close_x, label_x;
  };
  for (const Case c : {Case{1, 615, 296, 400}, Case{2, 320, 156, 235}}) {
    ChartWorld w;
    w.g.ChartSize = c.size;
    w.History(kGold, {{500, 520, 480}});
    const FormHandle form = w.Chart(kGold).handle();
    const auto& state = *w.hp.ui.State(form);
    EXPECT_EQ(state.spec.w, c.size == 1 ? 672 : 366);
    // The check guards the front() calls below, which are undefined on an empty list.
    ASSERT_FALSE(state.controls.empty());
    // The white plot area lies beneath everything drawn.
    EXPECT_EQ(state.controls.front().spec.id, kChartPlotArea);
    EXPECT_EQ(state.controls.front().spec.w, c.plot_w);
    EXPECT_EQ(state.controls.front().spec.style.shape_colour, 15);
    EXPECT_EQ(state.Find(kChartCloseButton)->spec.x, c.close_x);
    EXPECT_EQ(state.Find(kChartValueLabel)->spec.x, c.label_x);
    EXPECT_EQ(w.Drawn(form, kChartBar).size(), 1u);
    EXPECT_EQ(state.Find(kChartValueLabel)->text_colour, 14);
  }
}

}  // namespace
}  // namespace tess::testing::charts_test
