#include "trading/commodities/price_rules.h"

#include <cmath>

#include "reports/history_stats.h"
#include "text/numbers.h"
#include "trading/commodities/draws.h"

namespace tess::commod {

double PriceStep(GameState& g, double p, double t, int32_t shock, const StepLimits& lim) {
  double s = (t - p) * 0.25 * Fraction(g);
  if (5 * Fraction(g) < 1) s = -s;
  if (g.Seed % lim.k == 1 && shock == 0) {
    s *= 4;
    if (2 * Fraction(g) > 1) s = -s;
  } else if (shock != 0) {
    s *= 3;
    if (4 * Fraction(g) > 3) s = -s;
  }
  if (std::fabs(s) > lim.l * p) s = s > 0 ? lim.up * p : -lim.down * p;
  if (lim.keep_positive && std::fabs(s) > p && s < 0) s = 0;
  return p + s;
}

namespace {

// A market below its target: the carry climbs, and a cheap market may jump.
int32_t CarryBelowTarget(GameState& g, const CarryRule& r, int32_t c) {
  if (c < r.low) {
    c = static_cast<int32_t>(text::RoundHalfEven(r.reset + r.reset_span * Fraction(g)));
  } else {
    c += 1;
  }
  if (3 * Fraction(g) > 2 && r.cheap(g)) c += WholeFrom(g, 20, 55);
  return c;
}

// A market at or above its target: the carry sinks, and a dear market may
// fall hard.
int32_t CarryAtTarget(GameState& g, const CarryRule& r, int32_t c) {
  c -= c > r.cut ? 2 : 1;
  if (r.dear_max > 0 && 10 * Fraction(g) > 9 && r.dear(g)) c -= WholeFrom(g, 20, r.dear_max);
  return c;
}

}  // namespace

void CarryUpdate(GameState& g, const CarryRule& r, double price, double target) {
  int32_t c = g.CommodCarry(r.n);
  c = price < target ? CarryBelowTarget(g, r, c) : CarryAtTarget(g, r, c);
  if (TrendDirection(g, r.series, r.rise_months, r.rise_step) > 0 && c < r.rise_cap)
    c += WholeFrom(g, 20, 50);
  if (TrendDirection(g, r.series, r.fall_months, r.fall_step) < 0 && c > r.fall_floor)
    c -= WholeFrom(g, r.fall_lo, r.fall_hi);
  g.CommodCarry(r.n) = static_cast<int16_t>(c);
}

}  // namespace tess::commod
