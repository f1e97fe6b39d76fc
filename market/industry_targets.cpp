/*
 * Revises the growth targets of industries 3 to 69 against the state of the economy and turns the
 * outcome into news. GetNewTargRate has Terms boil the economy down once, then sends each industry
 * through ReviseIndustry, which builds a raw target, adjusts it for linked industries and market
 * conditions, and writes target, growth and demand back into GameState. Industries run in
 * ascending order and some read the figures of others, so the order of the loop shapes the result.
 * The largest change of the pass is remembered for a headline, and a separate recovery story may
 * follow.
 */
#include "market/industry_targets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "core/int_set.h"
#include "core/market_series.h"
#include "market/model_utils.h"
#include "market/prime_rate.h"
#include "market/supply_demand.h"
#include "reports/history_stats.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/strings.h"
#include "trading/gold.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {

using formula::U;

using formula::SetTarg;
using formula::SetGrowth;

// The economy's pull on every industry, computed once per revision.
struct Economy {
  double growth = 0;
  // Positive when the prime target is low, negative when it is high, 0 from 4 to 6.
  double rates = 0;
  // Positive when crude is cheap and negative when it is dear, so oil producers need a negative
  // sensitivity.
  double oil = 0;
  // Positive when grain is dear, negative when it is cheap.
  double grain = 0;
  double metals = 0;
};

// Silver plus gold without its drift, in hundreds of dollars; the drift is
// read before the base price is asked for.
double MetalsLevel(GameState& g) {
  const double drift = g.GoldDrift;
  return g.SilverPrice - drift / 100 + GoldBasePrice(g) / 100;
}

Economy Terms(GameState& g) {
  Economy e;
  if (g.GDPTarget > 9.7f)
    g.GDPTarget = 9.5f;
  else if (g.GDPTarget < -23)
    g.GDPTarget = -23;
  // Rates from 1.5 to 3.3 leave the term at 0. A GDPRate of 4.3 gives 1.4 x 5 = 7, and one of -0.5
  // gives -2 x 5 = -10.
  if (g.GDPRate > 3.3f) e.growth = g.GDPRate - 2.9;
  if (g.GDPRate < 1.5f) e.growth = g.GDPRate - 1.5;
  e.growth *= 5;
  if (e.growth < -45) e.growth = -45 + 15 * U(g);
  if (g.PrimeTarget < 4 || g.PrimeTarget > 6) e.rates = 5 - g.PrimeTarget;
  // Crude from 80 to 120 has no effect. An OilPrice of 0.70 gives 85 - 70 = 15, and 1.30 gives 115
  // - 130 = -15.
  const float crude = 100 * g.OilPrice;
  if (crude < 80) e.oil = 85 - crude;
  if (crude > 120) e.oil = 115 - crude;
  if (e.oil > 35) e.oil = 25 + 10 * U(g);
  if (e.oil < -25) e.oil = -25 + 5 * U(g);
  const float grain = g.CornPrice + g.WheatPrice;
  if (grain > 14) e.grain = grain - 13;
  if (grain < 8.3f) e.grain = grain - 11;
  const double s = MetalsLevel(g);
  if (s > 40 || s < 20) e.metals = s - 30;
  return e;
}

// The group sets how much of the economy's term reaches the industry. The group number is no
// ranking: group 6 weighs more than group 3 but less than group 4.
double GrowthEffect(GameState& g, int32_t k, double growth) {
  switch (GrowthGroup(k)) {
    case 1: return (0.05 + 0.07 * U(g)) * growth;
    case 2: return (0.15 + 0.1 * U(g)) * growth;
    case 3: return (0.3 + 0.2 * U(g)) * growth;
    case 4: return (0.9 + 0.2 * U(g)) * growth;
    case 5: {
      // Counter-cyclical industries, whose sign turns in extreme years.
      double s = -(0.1 + 0.15 * U(g));
      // A GDPRate of 6 gives a growth term of 15.5, so s becomes -0.1, is then turned to 0.1, and
      // the effect is +1.55: in such a year these industries move with the economy.
      if (std::fabs(growth) > 15) s = -0.1;
      if (g.GDPRate < -3.5f || g.GDPRate > 5.5f) s = -s;
      return s * growth;
    }
    default: return (0.5 + 0.25 * U(g)) * growth;
  }
}

double RateEffect(GameState& g, int32_t k, double rates) {
  double s = 0;
  if (k == 5 || k == 6)
    s = 8 + 3 * U(g);
  else if (k == 60)
    s = 5 + 2 * U(g);
  else if (k == 50)
    s = 2 + 4 * U(g);
  else if (k == 69)
    s = 1 + U(g);
  else
    s = 0.5 + 0.5 * U(g);
  double e = s * rates;
  // An effect past a bound is replaced by a new figure near that bound, not cut to it. With U(g)
  // at 0.5, industry 5 and a rates term of -3 give -28.5, which becomes -17.5.
  if (e > 50) e = 45 + 5 * U(g);
  if (e < -25) e = -25 + 15 * U(g);
  return e;
}

// The result multiplies the oil term, which is negative for dear crude. With U(g) at 0.5 and a
// term of -15, industry 7 gains 15 points while industry 16 loses 8.25.
double OilSensitivity(GameState& g, int32_t k) {
  if (In(k, {7, 8})) return -1.2 + 0.4 * U(g);
  if (In(k, {16, 23, 25, 52})) return 0.45 + 0.2 * U(g);
  if (In(k, {3, 51, 53, 59, 67, 68})) return 0.4 + 0.2 * U(g);
  if (In(k, {9, 11, 12})) return 0.3 + 0.3 * U(g);
  if (In(k, {15, 18, 20, 50})) return 0.25 + 0.2 * U(g);
  if (In(k, {5, 6, 33, 57, 69})) return 0.1 + 0.15 * U(g);
  if (k == 63) return -0.3 - 0.2 * U(g);
  return 0.07 * U(g);
}

// Dear oil lifts demand for the oil producers, their service companies and
// the refiners while they are short of capacity.
void DearOilDemand(GameState& g, int32_t k) {
  const bool producers = (k == 7 || k == 8) && g.OilPrice > 1.32f && g.GDPRate > -9.5f &&
                         g.IndCapacity(k) < 5.2;
  const bool refiners = k == 63 && g.OilPrice > 1.47f && g.GDPRate > -6.3f && g.IndCapacity(k) < 2.2;
  if (!producers && !refiners) return;
  g.IndDemand(k) = ToInt64(g.IndDemand(k) * (producers ? 1.05 : 1.03));
  // The step comes from Seed, not from a draw: 2 to 6 points for a Seed of 0 or more.
  if (g.IndGrowth(k) < (producers ? 5 : 4)) SetGrowth(g, k, g.IndGrowth(k) + 2 + g.Seed % 5);
}

// Dear grain helps industry 15 and hurts 28 and 57; other industries get 0.
double GrainEffect(GameState& g, int32_t k, double grain) {
  double e = 0;
  if (k == 15) e = (1.7 + 0.6 * U(g)) * grain;
  if (k == 28) e = (-0.7 + 0.4 * U(g)) * grain;
  if (k == 57) e = (-0.8 + 0.4 * U(g)) * grain;
  if (grain < 8 && e > 0) e = 2 + 2.5 * e;
  return e;
}

// The raw target of a revision: the effects of the economy on the industry's
// long-term rate, a random term by its volatility, and the bounds.
int32_t RawTarget(GameState& g, int32_t k, const Economy& e) {
  const double e1 = GrowthEffect(g, k, e.growth);
  const double e2 = RateEffect(g, k, e.rates);
  const double e3 = OilSensitivity(g, k) * e.oil;
  // Changes demand and growth directly and adds nothing to v, so calling RawTarget twice for one
  // industry would apply it twice.
  DearOilDemand(g, k);
  const double e4 = GrainEffect(g, k, e.grain);
  const double e5 = k == 50 ? (1.5 + 0.3 * U(g)) * e.metals : 0;
  double v = g.IDGRO(k) + e2 + e1 + e3 + e4 + e5;
  if (v > 50) v = 45 + 5 * U(g);
  if (v < -20) v = -25 + 5 * U(g);
  int32_t t = ToInt32(v);
  const int32_t w = 5 + 2 * g.IDVOL(k);
  // The term leans slightly upward: an IDVOL of 2 gives w = 9 and w / 2 = 4, so the middle draw,
  // 5, adds 1. The bounds are tested again below because this term can push t past them.
  t += static_cast<int32_t>(g.rng.Range(1, w)) - w / 2;
  if (t < -20) t = ToInt32(-20 + 5 * U(g));
  if (t < -5) t = ToInt32(t + 3 * U(g));
  if (t > 50) t = ToInt32(40 + 11 * U(g));
  // Industry 69 gives up half of any distance over 4 points: a long-term rate of 3 and a t of 11
  // end at 7.
  if (k == 69 && std::abs(t - g.IDGRO(69)) > 4) t = ToInt32(t + (g.IDGRO(69) - t) / 2.0);
  return t;
}

// A broad move of the stock index lifts or damps industry 37.
int32_t IndexLink(GameState& g, int32_t t) {
  int32_t x = TrendDirection(g, kStockIndexSeries, 5, 1) != 0 ? 0 : PctChange(g, kStockIndexSeries, 6);
  if (std::abs(x) < 10) x = 0;
  int32_t a = 0;
  if (x > 0 && t < 5 + 10 * U(g)) a = 5;
  if (x < 0 && t > 15 + 7 * U(g)) a = -5;
  return a;
}

// Industries that follow another industry's boom or slump.
int32_t FollowLink(GameState& g, int32_t k, int32_t t) {
  // Leaders with a lower number than k have already had their turn in this pass, while 67 and 68
  // (for 12), 16 and 52 (for 14) and 58 (for 45) still show the figures from before it.
  const auto G = [&g](int32_t i) { return g.IndGrowth(i); };
  const auto T = [&g](int32_t i) { return g.TARG(i); };
  int32_t a = 0;
  if (k == 35 || k == 40) {
    if (G(24) > 15 && T(24) > 10 && t < 5) a = 8;
    if (G(24) < 5 && T(24) < 3 && t > 13) a = -8;
  } else if (k == 12) {
    const int32_t n = G(3) + T(3) + G(67) + T(67) + G(68) + T(68);
    if (n > 30 && t < 10 * U(g) - 7) a = 7;
    if (n < 10 && t > 8 + U(g)) a = -7;
  } else if (k == 6 || k == 60) {
    if (G(5) > 10 && T(5) > 5 && t < 5) a = 5;
    if (G(5) < 0 && T(5) < 1 && t > 9) a = -5;
    if (k == 60) a = ToInt32(0.6 * a);
  } else if (k == 8 || k == 63) {
    if (G(7) > 15 && T(7) > 8 && t < 3) a = 10;
    if (G(7) < 4 && T(7) < 4 && t > 10) a = -10;
    if (k == 63) a = ToInt32(0.5 * a);
  } else if (k == 37) {
    a = IndexLink(g, t);
  } else if (k == 14) {
    if (G(52) + G(16) > 18 && T(52) + T(16) > 15) a = 6;
    if (G(52) + G(16) < -2 && T(52) + T(16) < 10) a = -8;
  } else if (k == 45) {
    if (G(58) > t + 5) a = 5;
    if (G(58) < t - 5) a = -5;
  }
  return a;
}

// Calm industries stay near their long-term rate.
int32_t CalmBound(GameState& g, int32_t k, int32_t t) {
  if (g.IDVOL(k) >= 4) return t;
  const int32_t base = g.IDGRO(k);
  const int32_t vol = 2 * g.IDVOL(k);
  // The room is wider above than below. With a base of 5 and an IDVOL of 2, t may reach 19 or fall
  // to -4 untouched; a t of 25 comes back to 19 when U(g) is 0.5.
  if (t - base > 10 + vol) t = ToInt32(base + 7 + vol + 6 * U(g));
  if (base - t > 5 + vol) t = ToInt32(base - (5 + vol + 6 * U(g)));
  return t;
}

// Touches only the industry at the cursor, so at most one a pass, and none when that industry sits
// out the quarter. Weak growth has its target raised, strong growth has it cut.
void Surprise(GameState& g, int32_t k) {
  if (k != g.TargetCursor || !(2 * U(g) > 1)) return;
  if (5 * U(g) > g.IndGrowth(k)) SetTarg(g, k, g.TARG(k) + 5 + 10 * U(g));
  if (20 + 5 * U(g) < g.IndGrowth(k)) SetTarg(g, k, g.TARG(k) - (10 + 5 * U(g)));
}

// Cyclical industries: cheap oil and growth lift them, dear oil in a slow
// year cuts them.
void CyclicalMarket(GameState& g, int32_t k, double cap) {
  // U(g) is called anew in each comparison and && stops at the first false one, so reordering the
  // terms changes how many calls are made. The later tests read the target as this one left it.
  if (g.OilPrice < 0.6 + 0.1 * U(g) && g.GDPRate > 0.8 + U(g) && cap < 18.5 &&
      g.TARG(k) < 5 + 5 * U(g))
    SetTarg(g, k, 5 + 12 * U(g));
  if (g.OilPrice < 1.2 + 0.2 * U(g) && g.GDPRate > 3.2 + 1.8 * U(g) && cap < 15 && g.TARG(k) < 9)
    SetTarg(g, k, g.TARG(k) + 3);
  if (g.OilPrice > 1.2 + 0.14 * U(g) && g.GDPRate < 1.2 + U(g) && cap > 7.5 &&
      g.TARG(k) > 5 - 7 * U(g))
    SetTarg(g, k, g.TARG(k) - 7 * U(g));
}

// Housing and building: low rates in a good year lift them.
void HousingMarket(GameState& g, int32_t k, double cap) {
  if (g.OilPrice < 1.2f && g.GDPRate > 3.1f && g.PrimeTarget < 4.5f && cap < 15 + 9 * U(g)) {
    if (g.TARG(k) < 30) SetTarg(g, k, 15 + 10 * U(g));
    if (g.IndGrowth(k) < 7) SetGrowth(g, k, g.IndGrowth(k) + 5);
  }
  // Looser on oil and rates than the test above but asks for a faster economy, and helps only a
  // target still under 7.
  if (g.OilPrice < 1.3f && g.GDPRate > 3.7f && g.PrimeTarget < 5.3f && g.TARG(k) < 7)
    SetTarg(g, k, g.TARG(k) + 5);
  if (g.OilPrice > 0.9f && g.GDPRate < 1.6f && g.PrimeTarget > 7.4f && g.TARG(k) > -5)
    SetTarg(g, k, g.TARG(k) - 8 * U(g));
}

// Oil producers and services with spare capacity when crude is cheap.
void OilMarket(GameState& g, int32_t k, double cap) {
  if (g.OilPrice < 0.75 + 0.15 * U(g) && g.GDPRate < 1.3 + 2 * U(g) && cap > 10 + 10 * U(g)) {
    // A target already at -20 or lower is set afresh instead of cut further: with U(g) at 0.5 it
    // becomes -9.5.
    SetTarg(g, k, g.TARG(k) > -20 ? g.TARG(k) - (5 + 10 * U(g)) : 1 - 21 * U(g));
    if (g.IndGrowth(k) > -7) SetGrowth(g, k, g.IndGrowth(k) - 10);
    if (4 * U(g) > 3) g.IndDemand(k) = ToInt64(g.IndDemand(k) * 0.99);
  }
  // The cuts can stack within one pass. With U(g) at 0.5, a target of 10 falls to 0 above and to
  // -17 here, after which the next test, asking for more than 0.5, no longer applies.
  if (g.OilPrice < 0.7f && g.GDPRate < 2.4 + U(g) && cap > 12.5 && g.TARG(k) > -10)
    SetTarg(g, k, g.TARG(k) - 17);
  if (g.OilPrice < 0.95f && g.GDPRate < 3.4 + 0.5 * U(g) && cap > 15 && g.TARG(k) > 7 * U(g) - 3)
    SetTarg(g, k, g.TARG(k) - 9);
  if (g.OilPrice > 1.37f && g.GDPRate > -1 && cap < 20 && g.TARG(k) < 20 + 10 * U(g))
    SetTarg(g, k, g.TARG(k) + 15 * U(g));
}

void FarmMarket(GameState& g, double cap) {
  const float grain = g.CornPrice + g.WheatPrice;
  if (grain > 13 + U(g) && g.GDPRate > 1.4 * U(g) && g.OilPrice < 1.4f && cap < 15 && g.TARG(15) < 15)
    SetTarg(g, 15, g.TARG(15) + 12);
  if (grain < 6.5 + 1.5 * U(g) && g.GDPRate < 3.1 + U(g) && g.OilPrice > 1.1f &&
      cap > 10 + 3 * U(g) && g.TARG(15) > -8)
    SetTarg(g, 15, g.TARG(15) - 5);
}

void MetalsMarket(GameState& g, double cap) {
  // Needs the level itself; the metals term in Economy is a distance from 30 and is 0 between 20
  // and 40.
  const int32_t p = ToInt32(MetalsLevel(g));
  // The lift is withheld only when all three conditions in the bracket hold together.
  if (p > 40 && g.TARG(50) < 22.5 &&
      !(g.OilPrice <= 1.55f && cap >= 20 && g.IndGrowth(50) >= 25)) {
    SetTarg(g, 50, g.TARG(50) + 7 + g.rng.Range(1, 5));
    SetGrowth(g, 50, g.IndGrowth(50) + 2 + g.rng.Range(1, 4));
    // Reads the target just raised: at p = 46 a target of 10 with a draw of 3 becomes 20, and then
    // 36.
    if (p > 45 && g.TARG(50) < 30) {
      SetTarg(g, 50, g.TARG(50) + 16);
      SetGrowth(g, 50, g.IndGrowth(50) + g.rng.Range(2, 7));
    }
  }
  if (p < 20 + 7 * U(g) && g.TARG(50) > -10 && !(g.OilPrice >= 1.5f && cap <= 10))
    SetTarg(g, 50, g.TARG(50) - 12);
}

void MarketConditions(GameState& g, int32_t k) {
  // Read once, so all the tests for this industry work from the same capacity figure.
  const double cap = g.IndCapacity(k);
  if (In(k, {3, 9, 11, 12, 16, 23, 25, 52, 59, 67, 68})) CyclicalMarket(g, k, cap);
  if (In(k, {5, 6, 60})) HousingMarket(g, k, cap);
  if (In(k, {7, 8})) OilMarket(g, k, cap);
  if (k == 15) FarmMarket(g, cap);
  if (k == 50) MetalsMarket(g, cap);
}

// Outside a boom or a slow year every target drifts back toward the
// long-term rate, except in the industries that follow their own cycles.
void DriftToLongTerm(GameState& g, int32_t k) {
  if (In(k, {4, 14, 17, 19, 21, 22, 28, 29, 31, 32, 34, 46, 50, 55, 56, 62, 64, 65, 66})) return;
  // A slow year pulls down targets more than a point above the long-term rate, and a fast year
  // pulls up those more than a point below it. Between the two nothing moves.
  if (g.GDPRate < 0.5 + U(g)) {
    if (g.TARG(k) > g.IDGRO(k) + 1) SetTarg(g, k, g.TARG(k) - 1);
  } else if (g.GDPRate > 3.5 + U(g)) {
    if (g.TARG(k) < g.IDGRO(k) - 1) SetTarg(g, k, g.TARG(k) + 1);
  }
}

// The industry with the largest change of more than 7 points, the first of
// equal changes.
struct LargestChange {
  int32_t industry = 0;
  // Keeps its sign, which decides between the good and the bad headline.
  int32_t change = 0;
  void See(int32_t k, int32_t c) {
    if (std::abs(c) > 7 && std::abs(c) > std::abs(change)) {
      industry = k;
      change = c;
    }
  }
};

void ReviseIndustry(GameState& g, int32_t k, const Economy& e, LargestChange& largest) {
  NewIndRate(g, k);
  // One industry in four sits out each quarter, and the group shifts with the quarter: in quarter
  // 1 it is 3, 7, 11 and so on, in quarter 2 it is 6, 10, 14. The demand change above still
  // applies to them.
  if ((g.Quarter + k + 1) % 4 == 1) return;
  const int32_t old = g.TARG(k);
  int32_t t = RawTarget(g, k, e);
  t += FollowLink(g, k, t);
  t = CalmBound(g, k, t);
  // Only half of the departure from the long-term rate is kept: a rate of 4 and a t of 12 give a
  // target of 8.
  SetTarg(g, k, (g.IDGRO(k) + t) / 2.0);
  // Growth creeps one point a pass toward the target just set, so this must follow SetTarg. Growth
  // equal to the target steps down.
  SetGrowth(g, k, g.IndGrowth(k) + (g.TARG(k) > g.IndGrowth(k) ? 1 : -1));
  Surprise(g, k);
  // MarketConditions tests the capacity next, so supply and demand are worked out first when it is
  // 0. The PassVal fields are scratch results not wanted here.
  if (g.IndCapacity(k) == 0) {
    SupplyDemand(g, static_cast<int16_t>(k));
    g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  }
  MarketConditions(g, k);
  DriftToLongTerm(g, k);
  largest.See(k, g.TARG(k) - old);
}

// Not just a report: the industry named also has its growth moved 3 points in the direction of the
// news. Industry 0 means no change was large enough.
void ProjectionHeadline(GameState& g, const LargestChange& largest) {
  const int32_t k = largest.industry;
  if (k == 0) return;
  std::string line = text::UCase(g.IndName(k)) + " industry growth ";
  if (largest.change > 0) {
    line += g.IndName(k).size() < 20 ? "seen improving in coming year" : "projections revised upward";
    SetGrowth(g, k, g.IndGrowth(k) + 3);
  } else {
    line += "projections sharply lowered";
    SetGrowth(g, k, g.IndGrowth(k) - 3);
  }
  g.Headline = line;
  AddNews(g, 0, 0);
}

struct Story {
  int32_t industry;
  const char* headline;
};

// Picked by Year % 5, so the table must keep five entries.
constexpr Story kStories[] = {
    {9, "Strong price increases seen in copper, zinc, and other base metals"},
    {11, "Rate increases sticking, should boost profits of railroads"},
    {12, "Steel industry profits seen recovering, as demand for steel picks up"},
    {23, "Lease rates improving for ocean shipping companies, on stronger volume"},
    {25, "Trucking business finally picking up, reflecting economy's growth"},
};

// Late in the quarter a weak basic industry may be seen recovering in a
// growing economy; the year picks the industry.
void RecoveryStory(GameState& g) {
  if (g.COCNT <= 1400) return;
  const Story& story = kStories[g.Year % 5];
  const int32_t k = story.industry;
  g.Headline = story.headline;
  const double q = IndustryAvgRating(g, static_cast<int16_t>(k));
  // Either a poor rating in a fair economy or a middling one in a strong economy will do. With
  // U(g) at 0.5 that means below 8 with GDPRate above 2.05, or below 14.5 with it above 3.5.
  const bool runs = (q < 7 + 2 * U(g) && g.GDPRate > 1.7 + 0.7 * U(g)) ||
                    (q < 13 + 3 * U(g) && g.GDPRate > 3 + U(g));
  if (!runs) {
    g.Headline.clear();
    return;
  }
  g.IndDemand(k) = ToInt64(g.IndDemand(k) * (1.15 + 0.07 * U(g)));
  SetTarg(g, k, g.TARG(k) + 20);
  // Growth starts from at least 3, so -4 becomes 10 while 6 becomes 13.
  SetGrowth(g, k, std::max<int32_t>(g.IndGrowth(k), 3) + 7);
  if (k == g.SelectedInd) {
    // The full stop goes on a copy, so the news item keeps the headline without it.
    std::string notice = g.Headline + ".";
    ShowMesg(g, notice);
  }
  AddNews(g, 0, 0);
}

}  // namespace

// The lists do not overlap, so their order does not matter; a number in none of them falls into
// group 6. Both GrowthEffect and NewIndRate depend on this grouping.
int32_t GrowthGroup(int32_t k) {
  if (In(k, {4, 17, 21, 22, 28, 31, 32, 34, 46, 55, 56})) return 1;
  if (In(k, {14, 19, 27, 29, 30, 43, 64, 65, 66, 69})) return 2;
  if (In(k, {7, 8, 15, 26, 41, 61, 63})) return 3;
  if (In(k, {3, 5, 6, 9, 12, 13, 16, 18, 20, 23, 25, 33, 35, 36, 42, 47, 52, 59, 60, 67, 68}))
    return 4;
  if (In(k, {48, 50, 62})) return 5;
  return 6;
}

// Moves demand itself, not the target, and only in a boom or a slump. With U(g) at 0.5, a GDPRate
// between -1 and 3.7 leaves demand alone.
void NewIndRate(GameState& g, int32_t k) {
  if (U(g) - 1.5 < g.GDPRate && g.GDPRate < 3.2 + U(g)) return;  // an ordinary year
  const double cap = g.IndCapacity(k);
  if (cap == 0) return;
  double f = 0.7;
  switch (GrowthGroup(k)) {
    case 1: f = cap < 2 && g.GDPRate > 0 ? 1 : 0.15; break;
    case 2: f = cap < 3 && g.GDPRate > 0 ? 0.5 : 0.3; break;
    case 3: f = 0.5; break;
    case 4: f = 1; break;
    case 5: return;
    default: break;
  }
  // Demand does not grow where much capacity is free, nor shrink where little is.
  if (g.GDPRate > 0 && cap > 10 + 3 * U(g)) return;
  if (g.GDPRate < 0 && cap < 7 + 3 * U(g)) return;
  double x = g.GDPRate > 0 ? 5 * (g.GDPRate - 3) : g.GDPRate;
  x = f * x / 100;
  // Changes beyond 8 % become a full 10 %. A GDPRate of 5 gives 10 % with f = 1, but 5 % with f =
  // 0.5.
  if (x > 0.08) x = 0.1;
  if (x < -0.08) x = -0.1;
  g.IndDemand(k) = ToInt64((1 + x) * g.IndDemand(k));
}

void GetNewTargRate(GameState& g) {
  int32_t k = 0;
  Trap(
      g, "GetNewTargRate",
      [&] {
        if (g.MarketLevel < 0.55f) {
          g.MarketLevel = kEconomyBandBottom;
          g.EconFactor = 0.58;
        } else if (g.MarketLevel > 1.45f) {
          g.MarketLevel = 1.5f;
          g.EconFactor = 1.4;
        }
        // A cursor of 0 means none has been chosen yet. Later passes step through 3 to 69 and wrap
        // round.
        if (g.TargetCursor == 0) g.TargetCursor = static_cast<int32_t>(g.rng.Range(3, 69));
        if (++g.TargetCursor > 69) g.TargetCursor = 3;
        // Worked out before the loop, so every industry answers to the same economy.
        const Economy e = Terms(g);
        LargestChange largest;
        for (k = 3; k <= 69; ++k) ReviseIndustry(g, k, e, largest);
        // Trap's last argument reports k, so it is cleared to keep a failure in the news steps
        // from being tied to an industry number.
        k = 0;
        ProjectionHeadline(g, largest);
        RecoveryStory(g);
      },
      [] { return std::string(); }, [&] { return k; });
}

}  // namespace tess
