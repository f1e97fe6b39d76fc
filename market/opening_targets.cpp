// The opening industry targets of a new game: fixed rules per industry that
// fit the targets of the world data file to the drawn economy.
#include <initializer_list>

#include "market/industry_targets.h"
#include "reports/history_stats.h"
#include "trading/gold.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {

using formula::U;
int32_t T(GameState& g, int32_t k) { return g.TARG(k); }
// These rules write targets only through here, so each step is converted to a whole number before
// the next rule reads it.
void Set(GameState& g, int32_t k, double v) { g.TARG(k) = ToInt16(v); }
void Add(GameState& g, int32_t k, double d) { Set(g, k, g.TARG(k) + d); }

// An industry whose target moves one point when a + b·u passes it.
struct Row {
  // k is the industry number. The two tables use a and b differently: a + b·u for dear oil, a·u -
  // b for cheap oil.
  int32_t k;
  double a, b;
};

// Transport and industry lose with dear oil in a slow economy ...
constexpr Row kDearOilRows[] = {{3, 3, 3},  {11, 4, 4}, {15, 8, 5}, {16, 8, 9}, {23, 8, 9},
                                {25, 6, 9}, {52, 8, 9}, {53, 5, 9}, {67, 3, 9}, {68, 4, 9}};
// ... and gain with cheap oil in a good one (a·u - b above the target).
constexpr Row kCheapOilRows[] = {{3, 3, 4},  {11, 4, 5}, {15, 3, 7}, {16, 9, 8}, {23, 2, 4},
                                 {25, 8, 6}, {52, 5, 4}, {53, 6, 4}, {67, 3, 4}, {68, 4, 6}};

// A: crude oil.
void CrudeOil(GameState& g) {
  // Both the price and the oil target must be high. The branch below needs both low, so a mixed
  // picture leaves the targets alone.
  if (g.OilPrice > 1.2 + 0.2 * U(g) && g.OilTarget > 1.25f) {
    // The left side acts as a ceiling. If U(g) gives 0.5 it is 25, so a target of 20 becomes 21
    // and one of 25 stays.
    if (20 + 10 * U(g) > T(g, 7)) Add(g, 7, 1);
    if (24 + 9 * U(g) > T(g, 8)) Add(g, 8, 1);
    if (12 + 9 * U(g) > T(g, 50)) Add(g, 50, 1);
    if (!(g.GDPRate < 3.5f && g.GDPTarget < 3)) return;
    // Here the sum is a lower limit. For industry 15, 8 + 5 × 0.4 = 10, so a target of 12 falls to
    // 11 and one of 10 is left alone.
    for (const Row& r : kDearOilRows)
      if (r.a + r.b * U(g) < T(g, r.k)) Add(g, r.k, -1);
    if (g.GDPRate < 1 && 6 + 5 * U(g) < T(g, 59)) Add(g, 59, -1);
  } else if (g.OilPrice < 0.5 + 0.5 * U(g) && g.OilTarget < 0.82f) {
    // Slow growth deepens the cut from 1 point to 6. The next line does the same for industry 8,
    // with its own growth limit and a cut of 8.
    if (12 * U(g) - 12 < T(g, 7)) Add(g, 7, g.GDPRate < 3.3f ? -6 : -1);
    if (9 * U(g) - 9 < T(g, 8)) Add(g, 8, g.GDPRate < 3.7f ? -8 : -1);
    if (9 * U(g) - 12 < T(g, 50) && g.GDPRate > 2) Add(g, 50, -1);
    if (!(g.GDPRate > 1.2f && g.GDPTarget > 2.3f)) return;
    for (const Row& r : kCheapOilRows)
      if (r.a * U(g) - r.b > T(g, r.k)) Add(g, r.k, 1);
    if (!(g.GDPRate > 4.7f)) return;
    if (6 * U(g) - 7 > T(g, 59)) Add(g, 59, 1);
    // This adds to the cut made above, so industry 50 can lose 3 points in one pass when growth
    // exceeds 4.7.
    if (5 * U(g) - 1 < T(g, 50)) Add(g, 50, -2);
  }
}

// B to G: grain, growth and the industries that follow others.
void GrainAndGrowth(GameState& g) {
  const float w = g.WheatPrice, c = g.CornPrice, gdp = g.GDPRate;
  // Wheat and corn must agree before industry 28 moves; prices between the two pairs of limits
  // change nothing.
  if (w > 8.3f && c > 7 && T(g, 28) > 6) Add(g, 28, -1);
  if (w < 3.8f && c < 3.3f && T(g, 28) < 7) Add(g, 28, 1);
  if (T(g, 35) > 5 && gdp < 0) Add(g, 35, -1);
  if (T(g, 35) < 8 && gdp > 0) Add(g, 35, 1);
  if (gdp > 0 && 2 * gdp > T(g, 36)) Add(g, 36, 1);
  if (gdp <= 0 && T(g, 36) > -4) Add(g, 36, -1);
  if (gdp > 2.7f && T(g, 48) > 9) Add(g, 48, -1);
  if (-5 < gdp && gdp < 0.8f && T(g, 48) < 10) Add(g, 48, 1);
  if (-6 < gdp && gdp < 0.5f && T(g, 55) < 5) Add(g, 55, 1);
  if (w > 7.1f && c > 6 && T(g, 57) > 2) Set(g, 57, T(g, 57) - 7 * U(g));
  if (w < 4.2f && c < 4 && T(g, 57) < 7) Set(g, 57, T(g, 57) + 4 * U(g));
  // Industries 7 and 8 have already been moved by CrudeOil, so this must run after it. With
  // targets 10 and 14, m is 13: industry 63 falls when above 19 and rises when below 7.
  const double m = 1 + (T(g, 7) + T(g, 8)) / 2.0;
  if (m + 6 < T(g, 63)) Add(g, 63, -1);
  if (m - 6 > T(g, 63)) Add(g, 63, 1);
  if (T(g, 46) < -4) Add(g, 46, 3);
  // This sees industry 28 after the grain rules above and lifts a deeply negative target, so -4
  // becomes -2.
  if (T(g, 28) < -3) Add(g, 28, 2);
}

// H: industries tied to growth; I: precious metals by oil and growth.
void TiedToGrowth(GameState& g) {
  constexpr Row kRows[] = {{18, 5, 3}, {33, 5, 2}, {42, 5, 3}, {47, 3, 3}};
  for (const Row& r : kRows) {
    // The two limits leave a band without change. For industry 18 at growth 2, a target above 7
    // falls and one below -1 rises.
    if (g.GDPRate + r.a < T(g, r.k)) Add(g, r.k, -1);
    if (g.GDPRate - r.b > T(g, r.k)) Add(g, r.k, 1);
  }
  // The oil conditions overlap between 0.75 and 1.25, but the growth conditions do not, so the
  // order of the two branches does not matter.
  if (g.OilPrice < 1.25f && g.GDPRate > 2.5f && 9 + 5 * U(g) < T(g, 50))
    Set(g, 50, T(g, 50) - g.GDPRate);
  else if (g.OilPrice > 0.75f && g.GDPRate < 0 && 2 + 6 * U(g) > T(g, 50))
    Set(g, 50, T(g, 50) + 4 * U(g));
}

// J and K: gold (asked afresh for every test) and silver.
void PreciousMetals(GameState& g) {
  if (GoldBasePrice(g) > 2100) {
    if (10 + 8 * U(g) > T(g, 50)) Add(g, 50, 3);
    // This reads the target after the rise above. At a gold price of 2600 the limit is 26, so a
    // target of 24 still qualifies for the larger step.
    if (GoldBasePrice(g) > 2550 && GoldBasePrice(g) / 100 > T(g, 50))
      Set(g, 50, T(g, 50) + 10 + 5 * U(g));
  } else if (GoldBasePrice(g) < 1350) {
    if (10 * U(g) - 15 < T(g, 50)) Add(g, 50, -3);
    if (GoldBasePrice(g) < 1080 && T(g, 50) > -1) Set(g, 50, T(g, 50) - (5 + 7 * U(g)));
    // The tests stack, so this shrinks what the cuts above left. Requiring a positive target keeps
    // the factor from pulling a negative one back toward 0.
    if (GoldBasePrice(g) < 875 && T(g, 50) > 0) Set(g, 50, 0.6 * T(g, 50));
  }
  // Silver moves the same industry 50 as gold and starts from gold's result, so the two effects
  // add up or offset each other.
  const float s = g.SilverPrice;
  if (s > 25) {
    if (10 + 8 * U(g) > T(g, 50)) Set(g, 50, T(g, 50) + 5 + 5 * U(g));
    // The silver price itself is the ceiling: at 30, a target of 24 becomes 29.
    if (s > 23 && s > T(g, 50)) Add(g, 50, 5);
  } else if (s < 17) {
    if (10 * U(g) - 15 < T(g, 50)) Set(g, 50, T(g, 50) - (3 + 7 * U(g)));
    if (s < 12.2f && T(g, 50) > 2) Add(g, 50, -7);
  }
}

// L: wheat and corn with food processing (15) and farming (28).
void WheatAndCorn(GameState& g) {
  if (g.WheatPrice > 6.8f) {
    if (8 + 10 * U(g) > T(g, 15)) Set(g, 15, T(g, 15) + 6.5 * U(g));
    if (3 + 5 * U(g) < T(g, 28)) Set(g, 28, T(g, 28) - 5.5 * U(g));
  } else if (g.WheatPrice < 4.4f) {
    if (2 + 7 * U(g) < T(g, 15)) Set(g, 15, T(g, 15) - 6.5 * U(g));
    if (7 * U(g) - 2 > T(g, 28)) Set(g, 28, T(g, 28) + 5.5 * U(g));
  }
  // Corn is tested separately from wheat and works on the targets wheat left, so both can move
  // industries 15 and 28 in one pass.
  if (g.CornPrice > 6.35f) {
    if (8 + 10 * U(g) > T(g, 15)) Add(g, 15, 2);
    if (2 + 7 * U(g) < T(g, 28)) Add(g, 28, -2);
  } else if (g.CornPrice < 4.1f) {
    if (7 * U(g) - 12 > T(g, 15)) Add(g, 15, -2);
    if (6 * U(g) - 1 > T(g, 28)) Add(g, 28, 2);
  }
}

void HousingBoom(GameState& g) {
  const bool low_rates = g.PrimeTarget < 6.8f && g.FedRate < 7.2f;
  // Industry 5 moves first because the loop below tests its new target. Reversing the order would
  // change what industries 6 and 60 receive.
  if (20 + 10 * U(g) > T(g, 5))
    Add(g, 5, g.PrimeTarget < 6.9f && g.FedRate < 7.5f ? 9 : 3);
  for (const int32_t k : {6, 60}) {
    if (!(24 + 9 * U(g) > T(g, k))) continue;
    Add(g, k, 3);
    if (low_rates)
      Add(g, k, 5);
    else if (g.IndGrowth(5) > 17 && T(g, 5) > 15)
      Add(g, k, 1);
  }
}

void HousingSlump(GameState& g) {
  if (12 * U(g) - 12 < T(g, 5))
    Add(g, 5, g.PrimeTarget > 8.8f && g.FedRate > 9.4f ? -10 : -3);
  for (const int32_t k : {6, 60}) {
    if (!(9 * U(g) - 9 < T(g, k))) continue;
    Add(g, k, -3);
    // This replaces the cut of 3 just made and ties the industry to number 5. If industry 5 has
    // fallen from 4 to -6, industries 6 and 60 end at -12.
    if (g.PrimeTarget > 9 && g.FedRate > 9.7f)
      Set(g, k, T(g, 5) - 6);
    else if (g.IndGrowth(5) < -6 && T(g, 5) < -4)
      Add(g, k, -1);
  }
}

// M: housing starts; between boom and slump the run of the prime rate
// decides.
void Housing(GameState& g) {
  const double h = g.HousingStarts;
  // The upper limit is tested first. With U(g) at 0.5 more than 1300 starts is a boom and, in the
  // next test, fewer than 700 a slump.
  if (h > 1200 + 200 * U(g)) return HousingBoom(g);
  if (h < 600 + 200 * U(g)) return HousingSlump(g);
  const int32_t r = TrendRun(g, kFirstSeries);
  if (g.PrimeTarget > 8.6f && g.GDPRate < 3.4f && r < -3) {
    if (T(g, 5) > 3) Set(g, 5, T(g, 5) - 6.3 * U(g));
    if (T(g, 6) > 4) Set(g, 6, T(g, 6) - 7 * U(g));
    if (T(g, 60) > 2) Set(g, 60, T(g, 60) - 6 * U(g));
  } else if (g.PrimeTarget < 5.9f && g.GDPRate > 0.2f && r > 3) {
    if (T(g, 5) < 13) Set(g, 5, T(g, 5) + 6.3 * U(g));
    if (T(g, 6) < 14) Set(g, 6, T(g, 6) + 7 * U(g));
    if (T(g, 60) < 12) Set(g, 60, T(g, 60) + 6 * U(g));
  }
}

// N: tight or easy money; O: industry 12 follows industries 3, 67 and 68.
void MoneyAndSteel(GameState& g) {
  // MonetaryState is above 0 under tight policy and below 0 under quantitative easing. Each branch
  // is closed while the opposite policy is in force.
  if (g.PrimeTarget > 8.5 + 1.5 * U(g) && g.FedRate > 9.8f && g.MonetaryState >= 0) {
    if (13 + 15 * U(g) < T(g, 37) && g.GDPRate < 2 * U(g)) Add(g, 37, -1);
    if (5 + 6 * U(g) < T(g, 60) && g.GDPRate < 0.5f) Add(g, 60, -1);
    if (6 + 4 * U(g) < T(g, 69)) Add(g, 69, -1);
  } else if (g.PrimeTarget < 5 + 1.5 * U(g) && g.FedRate < 6.6f && g.MonetaryState <= 0) {
    if (10 * U(g) - 8 > T(g, 37) && g.GDPRate > 2.3f) Add(g, 37, 1);
    if (6 * U(g) - 6 > T(g, 60) && g.GDPRate > 2.6f) Add(g, 60, 1);
    if (5 * U(g) - 3 > T(g, 69)) Add(g, 69, 1);
  }
  // This sums recorded growth and not targets, so the changes made earlier in the pass do not
  // affect it. Sums from 3 to 15 leave industry 12 alone.
  const int32_t a = g.IndGrowth(67) + g.IndGrowth(3) + g.IndGrowth(68);
  if (a > 15 && g.GDPRate > 3 && 5 * U(g) - 7 > T(g, 12)) Add(g, 12, 1);
  if (a < 3 && g.GDPRate < 0.6f && 8 + U(g) < T(g, 12)) Add(g, 12, -1);
}

// The industries no earlier rule names.
bool InLastGroup(int32_t k) {
  // The pairs are inclusive ranges to leave out. Some industries that pass, such as 3, 11 and 18,
  // are also moved by earlier rules, and FollowCycle then starts from the result.
  for (const auto& [lo, hi] : std::initializer_list<std::pair<int32_t, int32_t>>{
           {4, 8}, {14, 17}, {19, 19}, {21, 22}, {26, 32}, {34, 34}, {39, 39}, {43, 43},
           {46, 46}, {48, 48}, {50, 50}, {55, 57}, {61, 66}})
    if (k >= lo && k <= hi) return false;
  return k >= 3 && k <= 68;
}

// P: the rest follow the business cycle from their base growth.
void FollowCycle(GameState& g, int32_t k) {
  // The floor of 2 is written back to the game state, so it outlasts this call.
  if (g.BaseGrowth(k) < 2) g.BaseGrowth(k) = 2;
  const double base = g.BaseGrowth(k);
  const float gdp = g.GDPRate;
  if (U(g) - 5 < gdp && gdp < 2.9 * U(g) - 2) {
    // Only a positive target well above its base is cut. With base 10 and target 10, the first
    // step gives 7 and, if U(g) is 0.4, the second gives 5.
    if (0.6 * base < T(g, k) && T(g, k) > 0) {
      Set(g, k, 0.7 * T(g, k));
      Set(g, k, T(g, k) - 5 * U(g));
    }
  } else if (gdp > 4.2 + U(g)) {
    // In strong growth a target at or below 0 restarts from half the base: base 10 gives 6. A
    // target of 10 then grows to 14, and from 15 on the gain is a single point.
    if (T(g, k) <= 0)
      Set(g, k, ToInt32(0.5 * base) + 1);
    else if (T(g, k) < 1.5 * base)
      Set(g, k, ToInt32(1.3 * T(g, k)) + 1);
    else
      Add(g, k, 1);
  } else if (gdp < -5) {
    // In a deep recession a negative target sinks one point and stops at -21. A target of exactly
    // 0 matches neither case.
    if (T(g, k) > -21 && T(g, k) < 0) {
      Add(g, k, -1);
    } else if (T(g, k) > 0 && T(g, k) > 0.4 * base) {
      Set(g, k, 0.6 * T(g, k));
      Set(g, k, T(g, k) - 7 * U(g));
    }
  }
}

}  // namespace

// The order of the calls matters, since later rules read the targets earlier ones left. The oil
// rules feed industry 63, several rules share industry 50, and the cycle comes last over the
// widest group.
void OpeningIndustryTargets(GameState& g) {
  CrudeOil(g);
  GrainAndGrowth(g);
  TiedToGrowth(g);
  PreciousMetals(g);
  WheatAndCorn(g);
  Housing(g);
  MoneyAndSteel(g);
  for (int32_t k = 3; k <= 68; ++k)
    if (InLastGroup(k)) FollowCycle(g, k);
}

}  // namespace tess
