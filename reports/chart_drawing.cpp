// Drawing the five-year chart into the chart window: every part of it is a
// shape or a label of the form, placed in dialog units, so that what is
// drawn can be read back by whoever looks at the form.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/market_series.h"
#include "platform/ui.h"
#include "reports/charts.h"
#include "reports/history.h"
#include "text/mask.h"
#include "text/numbers.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FormHandle;

// Tops above this are drawn in thousands (and again, while still above it).
constexpr long double kThousandsAbove = 75000;
// The thousandth as a double, a hair above 1/1000: a top of exactly 2,000
// thousand stays 2000 and gets the next step of the ladder, 2500.
constexpr long double kThousandth = 0.001;

// Where the parts of the chart go, in dialog units, in the large and the
// small window.
struct Geometry {
  int x0, dx;             // bar k (1..60) stands at x0 + k dx
  int bar_w, tick_w;      // widths of a bar and of its close tick
  int base, span_h;       // the zero line, and the height of a whole span
  int label_x, label_y, label_dy;
  int mark_x;             // the value labels' marks
  int quarter_x, quarter_dx, quarter_y, quarter_right;  // marks only for 20 < x < quarter_right
  int axis_x, axis_y;     // the year axis' left end
  long double gdp_lift;   // added to the lift of a GDP chart below zero
};

constexpr Geometry kLarge{29, 10, 5, 9, 330, 250, 640, 30, 50, 635, 50, 30, 343, 640, 24, 350, 0.1L};
constexpr Geometry kSmall{20, 5, 2, 6, 165, 125, 333, 15, 25, 328, 30, 15, 171, 326, 13, 178, 0.2L};

// The sixty months, oldest first: element 60 is the current month.
struct Months {
  std::array<long double, 61> high{}, low{}, close{};
  bool Empty(int k) const { return high[k] == 0 && low[k] == 0 && close[k] == 0; }
};

// The vertical axis: the value drawn at the top of one span, and the value
// of its zero line (below 0 only for GDP growth).
struct Axis {
  long double span = 1;
  long double bottom = 0;
  bool percent = false;  // labels "##.0%"
};

const Geometry& GeometryOf(const GameState& g) { return g.ChartSize == 1 ? kLarge : kSmall; }

int Round(long double v) { return static_cast<int>(text::RoundHalfEven(static_cast<double>(v))); }

void AddShape(GameState& g, FormHandle form, ControlKind kind, int id, int x, int y, int w, int h) {
  g.ui().AddControl(form, ControlSpec{kind, id, "", x, y, w, h});
}

void AddLabel(GameState& g, FormHandle form, int id, const std::string& text, int x, int y, int w, int h,
              platform::Align align) {
  ControlSpec label{ControlKind::kLabel, id, text, x, y, w, h};
  label.style.align = align;
  label.style.no_prefix = true;
  g.ui().AddControl(form, label);
  g.ui().SetFont(form, id, platform::StockFont::kOemFixed);
}

// ---- the calendar along the bottom ----

// How far the quarter marks move left as the quarter's months pass.
int QuarterShift(const GameState& g) {
  int s = 0;
  if (g.COCNT > 1000) s = -20;
  if (g.COCNT > 500 && g.COCNT <= 1000) s = -10;
  return g.ChartSize == 1 ? s : Round(s / 2.0L);
}

// The x of quarter mark i (0..20), the first one standing for the current
// quarter's end.
int QuarterMarkX(const GameState& g, int i) {
  const Geometry& geo = GeometryOf(g);
  return geo.quarter_x + QuarterShift(g) + i * geo.quarter_dx;
}

// The x of the year mark at which year Year - back begins (back 0..4): the
// mark of the December before it. The first mark stands for the current
// quarter's end, so the year marks are those 4 - Quarter + 4j along.
int YearStartMarkX(const GameState& g, int back) {
  return QuarterMarkX(g, 4 - g.Quarter + 4 * (4 - back));
}

// Each year is written under the mark where it begins, centred on it, so
// that its months follow to the right of its label whatever the width of
// the font. A year whose mark stands too near the axis' left end to leave
// room for the word "YEAR" is written just after that word.
constexpr int kYearLabelW = 24;
constexpr int kYearWordW = 22;
constexpr int kYearMarkW = 2;

int YearLabelX(const GameState& g, int back) {
  const Geometry& geo = GeometryOf(g);
  const int centred = YearStartMarkX(g, back) + kYearMarkW / 2 - kYearLabelW / 2;
  return std::max(centred, geo.axis_x + kYearWordW);
}

void AddYearAxis(GameState& g, FormHandle form) {
  const Geometry& geo = GeometryOf(g);
  AddLabel(g, form, kChartYearAxis, "YEAR", geo.axis_x, geo.axis_y, kYearWordW, 12, platform::Align::kLeft);
  for (int back = 4; back >= 0; --back)
    AddLabel(g, form, kChartLastYearLabel - back, std::to_string(g.Year - back), YearLabelX(g, back),
             geo.axis_y, kYearLabelW, 12, platform::Align::kCentre);
}

// A mark at every quarter's end, a taller one at the year's end.
void AddQuarterMarks(GameState& g, FormHandle form) {
  const Geometry& geo = GeometryOf(g);
  int q = g.Quarter;
  for (int i = 0; i < 21; ++i) {
    const int x = QuarterMarkX(g, i);
    if (x > 20 && x < geo.quarter_right) {
      if (q == 4)
        AddShape(g, form, ControlKind::kFilledRect, kChartYearMark, x, geo.quarter_y - 5, 2, 10);
      else
        AddShape(g, form, ControlKind::kFilledRect, kChartQuarterMark, x, geo.quarter_y, 2, 4);
    }
    q = q % 4 + 1;
  }
}

// ---- the months ----

// A corporation is drawn per share: a share count of 0 or below is taken
// as 1 (and kept).
long double Divisor(GameState& g, int32_t n) {
  if (!IsCorp(n)) return 1;
  if (g.Shares(n) <= 0) g.Shares(n) = 1;
  return g.Shares(n);
}

// One invented month of a market series around v: its close, and a high
// and a low drawn around it.
void InventMonth(GameState& g, int32_t n, long slot, long double v) {
  g.SP_LAST(slot, n) = v;
  g.HistHigh(slot, n) = v * (1.02L + 0.04L * g.rng.Rnd());
  g.HistLow(slot, n) = v * (0.93L + 0.04L * g.rng.Rnd());
}

// A series charted early in the game's first quarter gets the two months
// before its first one, so that the chart is not a lone bar.
void InventSeriesStart(GameState& g, int32_t n) {
  long double v = SeriesLevel(g, n);
  v = 1.03L * v - 0.07L * g.rng.Rnd() * v;
  if (g.SP_LAST(2, n) == 0) InventMonth(g, n, 2, v);
  v = 2 * g.rng.Rnd() > 1 ? 1.03L * v : 0.96L * v;
  InventMonth(g, n, 3, v);
  g.SP_LAST(0, n) = 3;
}

void InventStart(GameState& g, int32_t n) {
  if (g.Quarter != 1 || g.Year != g.StartYear || g.SP_LAST(3, n) != 0) return;
  if (IsCorp(n)) {
    if (g.HistHigh(0, n) == -1) MakeHistory(g, n);
    return;
  }
  if (IsSeries(n) && n != kGdpSeries) InventSeriesStart(g, n);
}

Months ReadMonths(const GameState& g, int32_t n, long double d) {
  Months months;
  const long c = static_cast<long>(text::RoundHalfEven(static_cast<double>(g.SP_LAST(0, n))));
  if (c < 1 || c > 60) return months;
  for (int k = 1; k <= 60; ++k) {
    long slot = c + k;
    if (slot > 60) slot -= 60;
    months.high[k] = g.HistHigh(slot, n) / d;
    months.low[k] = g.HistLow(slot, n) / d;
    months.close[k] = g.SP_LAST(slot, n) / d;
  }
  return months;
}

// ---- the vertical axis ----

// Large values are drawn in thousands, millions and so on, unlabelled; the
// stock index never is (it is split before it grows that large).
long double DrawInThousands(int32_t n, long double top, Months& months) {
  if (n == kStockIndexSeries) return top;
  long double factor = 1;
  while (top > kThousandsAbove) {
    top *= kThousandth;
    factor *= kThousandth;
  }
  if (factor == 1) return top;
  for (int k = 1; k <= 60; ++k) {
    months.high[k] *= factor;
    months.low[k] *= factor;
    months.close[k] *= factor;
  }
  return top;
}

// The axis of a GDP chart whose lowest month is b < 0: its bottom and span.
Axis GdpAxis(long double b) {
  struct Band {
    long double below;  // b < below (or <= below, when closed)
    bool closed;
    int bottom, span;
  };
  static constexpr std::array<Band, 7> kBands = {{{-20, false, -24, 30},
                                                  {-15, false, -20, 25},
                                                  {-12, true, -15, 25},
                                                  {-10, false, -12, 20},
                                                  {-8, true, -10, 25},
                                                  {-5, false, -8, 20},
                                                  {-2, true, -6, 15}}};
  for (const Band& band : kBands)
    if (b < band.below || (band.closed && b == band.below)) return {static_cast<long double>(band.span), static_cast<long double>(band.bottom), true};
  return {10, -2, true};
}

// Lifts every month that holds data above the zero line of an axis that
// starts below zero.
void Lift(Months& months, long double by) {
  for (int k = 1; k <= 60; ++k) {
    if (months.Empty(k)) continue;
    months.high[k] += by;
    months.low[k] += by;
    months.close[k] += by;
  }
}

Axis ChooseAxis(const GameState& g, int32_t n, Months& months) {
  long double top = 0;
  long double bottom = 0;
  for (int k = 1; k <= 60; ++k) {
    top = std::max(top, months.high[k]);
    bottom = std::min(bottom, months.low[k]);
  }
  top = DrawInThousands(n, top, months);
  if (n == kGdpSeries && bottom < 0) {
    const Axis axis = GdpAxis(bottom);
    Lift(months, std::abs(axis.bottom) + GeometryOf(g).gdp_lift);
    return axis;
  }
  return {static_cast<long double>(ChartScaleMax(top)), 0, false};
}

std::string AxisLabel(const Axis& axis, int i) {
  const long double step = axis.span / 100;
  const long double value = step * (140 - 20 * i);
  if (axis.percent) return text::Using("##.0", static_cast<double>(value + axis.bottom)) + "%";
  return text::NumberText(static_cast<double>(value));
}

// Seven labels down the right side, from 1.2 spans at the top to the zero
// line, each with its mark.
void AddAxisLabels(GameState& g, FormHandle form, const Axis& axis) {
  const Geometry& geo = GeometryOf(g);
  for (int i = 1; i <= 7; ++i) {
    const int y = geo.label_y + (i - 1) * geo.label_dy;
    AddShape(g, form, ControlKind::kFilledRect, kChartTick, geo.mark_x, y, 5, 2);
    AddLabel(g, form, kChartLastAxisLabel + 1 - i, AxisLabel(axis, i), geo.label_x, y - 2, 30, 9,
             platform::Align::kCentre);
  }
}

// ---- the bars ----

void AddBars(GameState& g, FormHandle form, int32_t n, const Months& months, const Axis& axis) {
  const Geometry& geo = GeometryOf(g);
  const auto y_of = [&](long double v) { return Round(geo.base - geo.span_h * v / axis.span); };
  const ControlKind bar = g.ChartSize != 1 && IsCorp(n) ? ControlKind::kFrameRect : ControlKind::kFilledRect;
  for (int k = 1; k <= 60; ++k) {
    if (months.Empty(k)) continue;
    const int x = geo.x0 + k * geo.dx;
    const int high = y_of(months.high[k]);
    const int low = y_of(months.low[k]);
    const int close = y_of(months.close[k]);
    AddShape(g, form, bar, kChartBar, x, high + 1, geo.bar_w, std::max(low - high, 4));
    AddShape(g, form, ControlKind::kFilledRect, kChartTick, x - 2, close + 1, geo.tick_w, 2);
  }
}

}  // namespace

int32_t ChartScaleMax(long double top) {
  static constexpr std::array<int32_t, 50> kLadder = {
      1,    3,    5,    6,    8,    10,   15,   20,    25,    30,    35,    40,    50,    60,    75,    85,   100,
      125,  150,  175,  200,  250,  300,  400,  500,   600,   800,   900,   1000,  1250,  1500,  2000,  2500, 3000,
      4000, 5000, 6000, 8000, 9000, 10000, 12500, 15000, 20000, 25000, 30000, 40000, 50000, 60000, 80000, 100000};
  for (const int32_t step : kLadder)
    if (step > top) return step;
  return kLadder.back();
}

void DrawChart(GameState& g, FormHandle form) {
  const int32_t n = g.ChartEntity;
  if (n < 1 || n > kLastSeries) return;
  AddYearAxis(g, form);
  AddQuarterMarks(g, form);
  const long double d = Divisor(g, n);
  InventStart(g, n);
  Months months = ReadMonths(g, n, d);
  const Axis axis = ChooseAxis(g, n, months);
  AddAxisLabels(g, form, axis);
  AddBars(g, form, n, months, axis);
}

}  // namespace tess
