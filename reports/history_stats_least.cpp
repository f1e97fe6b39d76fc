// The trend measures, complete already: they only read the histories.
#include <cmath>
#include <cstdlib>

#include "reports/history_stats.h"
#include "text/numbers.h"

namespace tess {
namespace {

// The slot of subject n's current month.
long CurrentSlot(GameState& g, int32_t n) {
  return static_cast<long>(text::RoundHalfEven(static_cast<double>(g.SP_LAST(0, n))));
}

// The slot k months before slot c of the circular buffer 1..60.
long MonthsBack(long c, long k) { return c - k < 1 ? c - k + 60 : c - k; }

}  // namespace

int32_t TrendDirection(GameState& g, int32_t n, int32_t back, int32_t step) {
  if (back > 59 || step < 1) return 0;
  const long c = CurrentSlot(g, n);
  const long double now = g.SP_LAST(c, n);
  const long double then = g.SP_LAST(MonthsBack(c, back), n);
  if (then == 0) return 0;
  const int32_t d = now > then ? 1 : (now < then ? -1 : 0);
  if (back == step || d == 0) return d;
  long double prev = now;
  int32_t dir = d;
  for (int32_t a = step; dir == d; a += step) {
    const long double v = g.SP_LAST(MonthsBack(c, a), n);
    if (v == prev) return 0;  // a flat step breaks the trend
    dir = v < prev ? 1 : -1;
    prev = v;
    if (a >= back) break;
  }
  return dir == d ? d : 0;
}

int32_t TrendRun(GameState& g, int32_t n) {
  const int32_t d = TrendDirection(g, n, 3, 1);
  if (d == 0) return 0;
  int32_t count = 3;
  for (int32_t k = 4; k <= 60 && TrendDirection(g, n, k, 1) == d; ++k) ++count;
  return d * count;
}

int32_t PctChange(GameState& g, int32_t n, int32_t months) {
  if (n == 1604 && g.GDPRate < 4.5f) return 0;
  if (months < 1 || months > 60) return 0;
  const long c = CurrentSlot(g, n);
  const auto old = static_cast<double>(g.SP_LAST(MonthsBack(c, months), n));
  const auto now = static_cast<double>(g.SP_LAST(c, n));
  if (old <= 0 || now <= 0) return 0;
  const double p = std::ceil(100.0 * (now - old) / old);
  if (std::fabs(p) < 3 || std::fabs(p) > 99999) return 0;
  return static_cast<int32_t>(p);
}

}  // namespace tess
