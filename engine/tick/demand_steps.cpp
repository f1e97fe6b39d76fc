// Economy steps between the new years: the spread of credit ratings through
// growth rates, demand cuts of industries hurt by prices or rates, the
// government's fiscal turns, the first quarter's index rebase and the trim
// of runaway long-term growth.
#include <initializer_list>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "core/market_series.h"
#include "engine/deals/antitrust.h"
#include "engine/news/event_draw.h"
#include "engine/news/events.h"
#include "engine/tick/rates_credit.h"
#include "market/supply_demand.h"
#include "shell/messages.h"
#include "shell/play/desk_figures.h"
#include "text/numbers.h"
#include "trading/gold.h"

namespace tess {
namespace {


int32_t Draw(GameState& g, int32_t lo, int32_t hi) { return static_cast<int32_t>(g.rng.Range(lo, hi)); }

// ---- RatingSpread ----

// Target shares of rating codes 1..10, percent of the rated companies.
constexpr double kRatingShare[] = {0, 0.5, 2.5, 5.5, 10, 18, 24, 22, 10, 6, 1.5};

bool Rated(const GameState& g, int32_t n) { return g.ST(n) == 1 && g.IndNum(n) < kHoldingIndustry; }
int32_t Code(const GameState& g, int32_t n) { return g.CredRating(n) == 0 ? 1 : g.CredRating(n); }
// The census flag of a code; codes beyond the table count as within bounds.
int32_t Flag(const GameState& g, int32_t c) { return c >= 1 && c <= 11 ? g.RatingCount(c) : 0; }

// Flags each code 1 when its share is over 1.25 times the target, -1 when under 0.8 times, else 0.
// Code 5 has a target of 18 percent, so it is crowded above 22.5 and short below 14.4.
void RatingCensus(GameState& g) {
  int32_t count[11] = {};
  g.RatedCount = 0;
  for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n) {
    if (!Rated(g, n)) continue;
    ++g.RatedCount;
    const int32_t c = Code(g, n);
    if (c >= 1 && c <= 10) ++count[c];
  }
  for (int32_t c = 1; c <= 10; ++c) {
    const double s = g.RatedCount > 0 ? 100.0 * count[c] / g.RatedCount : 0;
    g.RatingCount(c) = s > 1.25 * kRatingShare[c] ? 1 : (s < 0.8 * kRatingShare[c] ? -1 : 0);
  }
}

// +1 to lift the company's growth, -1 to cut it, 0 to leave it.
int32_t SpreadDirection(GameState& g, int32_t e, int32_t c) {
  const int32_t r = g.CredRating(e);
  if (Flag(g, c) == 1) {
    // A company rated above the drawn limit is left alone when the code below is crowded too and
    // the code above is not.
    if (r > 2 + Draw(g, 0, 4) && Flag(g, c - 1) > 0 && Flag(g, c + 1) < 1) return 0;
    return 1;
  }
  if (Flag(g, c) == -1) {
    if (c == 10) return 0;
    if (r > 3 + Draw(g, 0, 3) && c < 10 && Flag(g, c + 1) >= 0) return 0;
    return -1;
  }
  return 0;
}

// The aim f joins the rating and the industry's shortfall k: rating 8 with k of 16 gives 19, so
// growth below 19 jumps by a draw from 9 to 15, growth of 19 to 24 gains 1, and higher growth
// stays.
void RaiseGrowth(GameState& g, int32_t e, int32_t c, int32_t k) {
  const int32_t f = g.CredRating(e) + k - 5;
  int16_t& gr = g.GR(e);
  if (f >= 19) {
    if (gr < f) gr = ToInt16(gr + Draw(g, 9, 15));
    else if (gr < 25) gr = ToInt16(gr + 1);
  } else if (f >= 13) {
    if (gr < f) gr = ToInt16(gr + Draw(g, 7, 12));
    else if (gr < 20) gr = ToInt16(gr + 1);
  } else if (f > 6 && gr < f) {
    gr = ToInt16(gr + Draw(g, 4, 10));
  } else if (gr < 15) {
    // Also reached when f is 6 or less, so growth still creeps up to 15 there.
    gr = ToInt16(gr + 1);
  }
  if (g.CredRating(e) >= 3 && Flag(g, c - 1) <= 0 && gr <= 19) gr = ToInt16(gr + Draw(g, 15, 25));
}

// The smaller the shortfall k, the lower the growth a company may keep. Growth is replaced by a
// new figure, not reduced by a step, and growth under the band's limit is left as it is.
void CutGrowth(GameState& g, int32_t e, int32_t k) {
  int16_t& gr = g.GR(e);
  if (k <= 5) {
    if (gr >= -9) gr = -10;
  } else if (k <= 11) {
    if (gr >= 1) gr = ToInt16(1 + Draw(g, 4, 11));
  } else if (k <= 15) {
    if (gr >= 6) gr = ToInt16(Draw(g, 3, 7));
  } else if (k <= 19) {
    if (gr >= 11) gr = ToInt16(12 - Draw(g, 2, 5));
  } else if (gr >= 13) {
    gr = ToInt16(4 + Draw(g, 0, 8));
  }
}

// The industry's shortfall half a year ahead, rounded; the scratch cells
// are cleared.
int32_t ShortfallAhead(GameState& g, int16_t industry) {
  SupplyDemand(g, industry);
  const int32_t k = ToInt32(g.PassVal2);
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  return k;
}

void SpreadRating(GameState& g, int32_t e) {
  // The census is retaken only at entities 250, 501, 752 and so on; companies in between use the
  // flags of the last one.
  if (e % 251 == 250) RatingCensus(g);
  const double growth_cap = g.SingleScreen == 1 ? 3 + 2 * g.rng.Rnd() : 3 + g.rng.Rnd();
  if (g.RatedCount <= 99 || (g.Quarter % 6) + e == 5 || g.GDPRate > growth_cap) return;
  const int32_t c = Code(g, e);
  g.PassVal1 = g.Owner(e);
  if (ATrustTarget(g, g.IndNum(e)) > 40 + Draw(g, 0, 10)) return;
  const int32_t d = SpreadDirection(g, e, c);
  if (d == 0) return;
  const int32_t k = ShortfallAhead(g, g.IndNum(e));
  if (d == 1) RaiseGrowth(g, e, c, k);
  else if (Flag(g, c + 1) == -1) CutGrowth(g, e, k);
}

// ---- CutDemand ----

// Whether industry i's market turns against it now.
bool DemandHit(GameState& g, int32_t i) {
  const double oil = g.OilPrice;
  const double grain = g.CornPrice + g.WheatPrice;
  if (In(i, {5, 6})) return g.PrimeTarget > 6.2 + 2 * g.rng.Rnd();
  if (In(i, {7, 8})) return oil < 0.65 + 0.15 * g.rng.Rnd();
  // Grain at 7 is a hit with oil at 1.0 but not with oil at 0.8, since without dear oil grain must
  // fall below a limit drawn between 5 and 6.
  if (i == 15) return (grain < 8 + 0.5 * g.rng.Rnd() && oil > 0.92) || grain < 5 + g.rng.Rnd();
  if (In(i, {16, 52})) return oil > 1.28 + 0.25 * g.rng.Rnd();
  if (i == 50) {
    const double gold = g.SingleScreen == 1 ? g.GoldPrice : GoldBasePrice(g);
    // With silver at 20, no drift and gold at 1000 the sum is 30, a hit only when the draw exceeds
    // about 0.57.
    return g.SilverPrice - g.GoldDrift / 100.0 + gold / 100 < 28 + 3.5 * g.rng.Rnd();
  }
  if (i == kUtilityIndustry) return oil > 1.1 + 0.2 * g.rng.Rnd() && g.PrimeTarget > 7 + 1.5 * g.rng.Rnd();
  return false;
}

void Cut(GameState& g, int32_t i) {
  if (g.IndGrowth(i) > -5) {
    g.IndDemand(i) = ToInt64(0.995 * static_cast<double>(g.IndDemand(i)));
    g.IndGrowth(i) = ToInt16(g.IndGrowth(i) - Draw(g, 1, 3));
  }
  // Tests the growth as just lowered. The target falls in steps of 10 from anything above -20, so
  // it can end as low as -29.
  if (g.IndGrowth(i) > -15 && g.TARG(i) > -20) g.TARG(i) = ToInt16(g.TARG(i) - 10);
}

void CutDemandBody(GameState& g) {
  // The running counter picks the industry, so 85 gives 15; remainders outside the industry range
  // do nothing.
  const int32_t i = g.COCNT % 70;
  if (i < kFirstIndustry || i > kLastIndustry) return;
  double c = g.IndCapacity(i);
  if (c == 0) {
    SupplyDemand(g, static_cast<int16_t>(i));
    c = g.PassVal1;
    g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  }
  // Capacity below 26 never goes on and capacity above 35 always does; at 30 it depends on the
  // draw.
  if (26 + 9 * g.rng.Rnd() > c) return;
  // These industries never reach Cut: dear oil takes a single point off their target, down to -10.
  if (In(i, {3, 23, 25, 53, 67, 68})) {
    if (g.OilPrice > 1.2 + 0.2 * g.rng.Rnd() && g.TARG(i) > -10) g.TARG(i) = ToInt16(g.TARG(i) - 1);
    return;
  }
  if (DemandHit(g, i)) Cut(g, i);
}

// ---- DeficitSpending ----

int32_t GdpMonths(GameState& g, bool below, double level) {
  int32_t n = 0;
  for (int32_t m = 1; m <= 60; ++m) {
    const double v = static_cast<double>(g.SP_LAST(m, kGdpSeries));
    if (below ? v < level : v > level) ++n;
  }
  return n;
}

void Stimulate(GameState& g) {
  if (GdpMonths(g, true, -2.5) < 15) return;
  if (g.GDPTarget < -2) g.GDPTarget = static_cast<float>(g.GDPTarget + 2 + 1.5 * g.rng.Rnd());
  if (g.GDPRate >= -2) return;
  // Replaces the raised target from above, which therefore lasts only when the current rate is not
  // below -2.
  g.GDPTarget = static_cast<float>(4 * g.rng.Rnd());
  const int32_t k = g.Seed % 3;
  const char* verb = k == 1 ? "hopes" : (k == 2 ? "trying" : "seeks");
  g.Headline = std::string("Government increases deficit spending, ") + verb + " to stimulate economy";
}

void Restrain(GameState& g) {
  if (GdpMonths(g, false, 4.1) <= 18) return;
  if (g.GDPTarget > 3) g.GDPTarget = static_cast<float>(1.5 * g.rng.Rnd());
  // A target above 3 has just been redrawn to 1.5 at most and stops here, so the headline needs a
  // target above 2 and up to 3.
  if (g.GDPRate <= 4 || g.GDPTarget <= 2) return;
  g.GDPTarget = static_cast<float>(2.5 * g.rng.Rnd() - 2);
  g.Headline = g.CentralBank + " taking various measures to slow price inflation";
}

void DeficitSpendingBody(GameState& g) {
  if (g.GDPRate > -2 && g.GDPRate < 3.5f) return;
  if (g.SubprimeStage > 0 || g.OilCrisisLevel > 0) return;
  // Stimulus is tried only at count 610 with IndAdjust at 0 or below. Every other case goes to
  // Restrain, unless IndAdjust is -1.
  if (g.COCNT == 610 && g.IndAdjust <= 0) {
    Stimulate(g);
  } else if (g.IndAdjust != -1) {
    Restrain(g);
  }
}

// ---- IndexDivisorNotice ----

void RebaseIndex(GameState& g) {
  // Must run before the index is overwritten, so that ratio times index stays the same: at ratio 1
  // and index 6000 the ratio becomes 1.2, and 1.2 times 5000 is again 6000.
  g.IndexRatio = g.IndexRatio * g.StockIndex / 5000;
  g.StockIndex = 5000;
  ShowIndexFigure(g);
  // The index's history starts again around 5000, this month in slot 3.
  constexpr int32_t s = kStockIndexSeries;
  g.SP_LAST(0, s) = 3;
  for (int32_t m = 1; m <= 2; ++m) g.SP_LAST(m, s) = 5000 + 50 * g.rng.Rnd();
  g.SP_LAST(3, s) = 5000;
  for (int32_t m = 1; m <= 3; ++m) {
    // The highs start at 5060 and the lows end at 4990, so they always enclose the monthly values
    // of 5000 to 5050 set above.
    g.HistHigh(m, s) = 5060 + 40 * g.rng.Rnd();
    g.HistLow(m, s) = 4990 - 100 * g.rng.Rnd();
  }
  std::string notice = "Adjusting the Stock Index divisor... Futures trading markets will be open shortly";
  ShowMesg(g, notice);
}

// ---- ShaveGrowth ----

void ShaveIndustry(GameState& g, int32_t i, int32_t years) {
  int16_t& gro = g.IDGRO(i);
  if (i == 15) {
    // Industry 15 is only ever raised here, one point at a time, while below both the years played
    // and a drawn limit of 8 to 12.
    if (gro < years && gro < 8 + 4 * g.rng.Rnd()) gro = ToInt16(gro + 1);
    return;
  }
  if (gro > 8 + 7 * g.rng.Rnd()) gro = ToInt16(0.8 * gro);
  // Pulls deep declines back toward zero: -10 becomes -7 and then -6.
  if (gro < -5) gro = ToInt16(ToInt16(0.7 * gro) + 1);
}

}  // namespace

void RatingSpread(GameState& g) {
  const int32_t e = g.COCNT - 1;
  if (!IsCorp(e) || !Rated(g, e)) return;
  // About one call in three goes on.
  if (3 * g.rng.Rnd() > 1) return;
  Trap(g, "RatingSpread", [&] { SpreadRating(g, e); });
}

void CutDemand(GameState& g) {
  if (5 * g.rng.Rnd() > 1) return;
  // The range test comes first because the counter is used as an index into ST.
  if (g.COCNT > kMaxEntity || g.COCNT < 1 || g.ST(g.COCNT) != 1) return;
  Trap(g, "CutDemand", [&] { CutDemandBody(g); });
}

void DeficitSpending(GameState& g) { Trap(g, "DeficitSpending", [&] { DeficitSpendingBody(g); }); }

void IndexDivisorNotice(GameState& g) {
  if (g.StockIndex >= 4850 && g.StockIndex <= 5150) return;
  Trap(g, "IndexDivisorNotice", [&] { RebaseIndex(g); });
}

void ShaveGrowth(GameState& g) {
  const int32_t years = g.Year - g.StartYear;
  // Acts in years 11, 16, 21 and so on after the start; year 6 fits the pattern but is ruled out
  // by the lower limit of 7.
  if (g.ScenarioState >= 100 || years < 7 || years % 5 != 1) return;
  Trap(g, "ShaveGrowth", [&] {
    for (int32_t i = kFirstIndustry; i <= kLastIndustry; ++i) ShaveIndustry(g, i, years);
  });
}

}  // namespace tess
