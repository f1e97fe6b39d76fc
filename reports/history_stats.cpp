// The trend measures over the monthly histories: they read SP_LAST only and
// change nothing.
#include "reports/history_stats.h"

#include <cmath>

#include "core/entity_ranges.h"
#include "core/market_series.h"
#include "text/numbers.h"
#include "text/single.h"

namespace tess {
namespace {


// The slot of subject n's current month.
long CurrentSlot(const GameState& g, int32_t n) {
  return static_cast<long>(text::RoundHalfEven(static_cast<double>(g.SP_LAST(0, n))));
}

// The slot k months (0..59) before slot c of the circular buffer 1..60.
long MonthsBack(long c, long k) { return c - k < 1 ? c - k + 60 : c - k; }

bool IsStatsSubject(int32_t n) { return n >= 1 && n <= kLastSeries; }

// A span the walk can take: 1..59 months in whole steps. Anything else
// would walk off the five years.
bool UsableSpan(int32_t back, int32_t step) {
  return back >= 1 && back <= 59 && step >= 1 && back % step == 0;
}

// +1 when `older` is below `newer`, -1 when above, 0 when equal.
int32_t Direction(long double older, long double newer) {
  return newer > older ? 1 : (newer < older ? -1 : 0);
}

// Walks back from the current month in steps of `step` up to `back`: the
// direction d holds only if every step moved that way; a flat step breaks it.
int32_t EveryStep(const GameState& g, int32_t n, long c, int32_t back, int32_t step, int32_t d) {
  long double prev = g.SP_LAST(c, n);
  int32_t dir = d;
  int32_t a = 0;
  do {
    a += step;
    const long double v = g.SP_LAST(MonthsBack(c, a), n);
    if (v == prev) return 0;
    dir = Direction(v, prev);
    prev = v;
  } while (dir == d && a != back);
  return dir == d ? d : 0;
}

}  // namespace

int32_t TrendDirection(GameState& g, int32_t n, int32_t back, int32_t step) {
  if (!IsStatsSubject(n) || !UsableSpan(back, step)) return 0;
  const long c = CurrentSlot(g, n);
  const long double then = g.SP_LAST(MonthsBack(c, back), n);
  if (then == 0) return 0;
  const int32_t d = Direction(then, g.SP_LAST(c, n));
  if (back == step || d == 0) return d;
  return EveryStep(g, n, c, back, step, d);
}

int32_t TrendRun(GameState& g, int32_t n) {
  const int32_t d = TrendDirection(g, n, 3, 1);
  if (d == 0) return 0;
  int32_t count = 3;
  for (int32_t k = 4; k <= 60 && TrendDirection(g, n, k, 1) == d; ++k) ++count;
  return d * count;
}

int32_t PctChange(GameState& g, int32_t n, int32_t months) {
  if (!IsStatsSubject(n)) return 0;
  if (n == kGdpSeries && g.GDPRate < 4.5_sgl) return 0;
  if (months < 1 || months > 60) return 0;
  const long c = CurrentSlot(g, n);
  const long double old = g.SP_LAST(MonthsBack(c, months), n);
  if (!(old > 0)) return 0;
  const long double now = g.SP_LAST(c, n);
  if (!(now > 0)) return 0;
  // Rounded up, toward plus infinity: a fall of 2.9 % counts as 2 %.
  const long double p = std::ceil(100 * (now - old) / old);
  if (std::fabs(p) < 3 || std::fabs(p) > 99999) return 0;
  return static_cast<int32_t>(p);
}

}  // namespace tess
