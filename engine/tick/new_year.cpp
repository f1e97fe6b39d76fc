// The economic new year: the economy's regime for the next economic year.
#include "engine/tick/new_year.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "core/industry_codes.h"
#include "core/int_set.h"
#include "core/market_series.h"
#include "engine/news/events.h"
#include "engine/scenarios/scenarios.h"
#include "engine/scenarios/storylines.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "text/numbers.h"
#include "trading/player_stake.h"

namespace tess {
namespace {


// ---- Counters, crisis flags and the economy multiplier ----

void ResetYearCells(GameState& g) {
  g.PhaseCount = 0;
  g.OilMarketCrisis = g.GoldCrisis = g.SilverCrisis = g.GrainCrisis = g.IndexCrisis = 0;
  if (g.COCNT > 11) g.CommodStep = g.COCNT - 1;
  g.IndAdjust = 0;
}

// A fresh draw of 0.7..1.3 that moves at most 0.2 from last year's value.
void RedrawEconFactor(GameState& g) {
  // Zero counts as unset. Without these defaults the clamp below would tie the draw to 0 and give
  // 0.2.
  if (g.MarketLevel == 0) g.MarketLevel = 1;
  if (g.EconFactor == 0) g.EconFactor = g.MarketLevel;
  const double old = g.EconFactor;
  // The clamp wins over the 0.7 to 1.3 range: after a year at 0.43 the result is 0.63, whatever is
  // drawn.
  g.EconFactor = std::clamp(0.7 + 0.6 * g.rng.Rnd(), old - 0.2, old + 0.2);
}

// Both -1 and 0 mean that no pandemic is running.
bool PandemicRuns(const GameState& g) { return g.PANDEMIC < -1 || g.PANDEMIC > 0; }

// ---- Housing starts from output and the prime rate ----

void SetHousingStarts(GameState& g) {
  g.HousingStarts = ToInt32(g.RateStep * 0.01 + 1000);
  // A prime target of 7.5 is neutral and each point below it adds 10 %: from 1000 starts, 5.5
  // gives 1200 and 9.5 gives 800.
  g.HousingStarts = ToInt32(g.HousingStarts * (1 + 0.1 * (7.5 - g.PrimeTarget)));
  // The redraw spans 400 to 650, so starts may still end below 500.
  if (g.HousingStarts < 500) g.HousingStarts = ToInt32(400 + 250 * g.rng.Rnd());
}

// ---- The industries' targets ----

// An industry whose stocks a running price bubble carries keeps its target.
bool HeldByBubble(const GameState& g, int32_t i) {
  if (g.ScenarioState >= 200 && g.ScenarioState <= 211) return In(i, {4, 21});
  if (g.ScenarioState >= 100 && g.ScenarioState <= 111)
    return In(i, {10, 24, 26, 30, 35, 37, 39, 40, 61});
  return false;
}

// The outlook's adjustment of industry i from oil, rates and housing.
double OutlookAdjustment(GameState& g, int32_t i) {
  const double oil = g.OilPrice;
  double a = 0;
  if (In(i, {3, 11, 15, 16, 18, 20, 23, 25, 52, 53, 59, 67, 68})) {  // oil users
    const double v = text::RoundHalfEven(g.IDVOL(i) * g.rng.Rnd());
    // Prices from 0.8 to 1.2 leave oil users alone. With a volatility of 10, dearer oil costs them
    // 5 to 15 points.
    if (oil > 1.2) a = -v - 5;
    if (oil < 0.8) a = v + 5;
  } else if (In(i, {7, 8, 50})) {  // oil producers and industry 50
    a = (30 + 10 * g.rng.Rnd()) * (oil - 1);
    if (oil > 1.2) a += 5;
    if (oil < 0.9) a -= 5;
    // Industry 8 is kept from trailing 7 by much. Industry 7 comes earlier in the pass, so its
    // target is already this year's, while 8's still equals its long-term estimate. With 7 at 40,
    // and 8 at 20 with an adjustment of 10, 35 exceeds 30 and 8 gains 9.
    if (i == 8 && oil > 1.1 && g.TARG(7) - 5 > a + g.TARG(8)) a += 9;
    if (i == 8 && oil < 0.9 && g.TARG(7) + 5 < a + g.TARG(8)) a -= 9;
    if (i == 50 && oil > 1.2) {
      // This changes the metals' targets as a side effect, once per pass, because only industry 50
      // reaches it.
      g.GoldTarget = static_cast<float>(g.GoldTarget * 1.2);
      g.SilverTarget = static_cast<float>(g.SilverTarget * 1.17);
    }
  } else if (In(i, {5, 6, 37, 60, 69})) {  // rate-sensitive
    a = g.IDVOL(i) * 1.5 * (7.5 - g.PrimeTarget);
    if (i == 5 || i == 6) {
      if (g.HousingStarts < 800) a -= 3;
      if (g.HousingStarts > 1300) a += 3;
    }
  } else if (i == 12) {
    // Industry 3's target is already this year's here, since the pass runs upward. Sums from 3 to
    // 18 change nothing.
    const int32_t s = g.IndGrowth(67) + g.TARG(3) + g.IndGrowth(68);
    if (s > 18) a = 3;
    if (s < 3) a = -3;
  }
  return a;
}

// How strongly industry i's demand follows GDP growth.
double GrowthSensitivity(int32_t i) {
  if (i == 37) return 1.2;
  if (In(i, {7, 8, 15, 26, 33, 51, 61})) return 0.4;
  if (In(i, {4, 14, 19, 27, 29, 30, 55, 57, 64, 65, 66, 69})) return 0.2;
  if (In(i, {17, 21, 22, 28, 31, 32, 34, 56})) return 0;
  if (In(i, {50, 62})) return -0.5;
  return 0.7;
}

void Outlook(GameState& g, int32_t i) {
  // The target restarts from the long-term estimate, so last year's target carries over only for
  // industries held by a bubble.
  g.TARG(i) = g.IDGRO(i);
  const double a = OutlookAdjustment(g, i);
  g.TARG(i) = ToInt16(g.TARG(i) + a);
  // GDP growth of 3 % is neutral. At 5 %, a volatility of 10 and a sensitivity of 0.7 add 14
  // points.
  double growth = g.IDVOL(i) * GrowthSensitivity(i) * (g.GDPRate - 3);
  if (std::fabs(growth) > 25) growth *= 0.6;
  g.TARG(i) = ToInt16(g.TARG(i) + growth);
}

void RandomStep(GameState& g, int32_t i) {
  const int32_t w = ToInt32(5 + 2.0 * g.IDVOL(i));
  // A volatility of 10 gives w = 25 and a step of -11 to 13, so the steps lean slightly upward.
  const int32_t d = static_cast<int32_t>(g.rng.Range(1, w)) - w / 2;
  g.TARG(i) = ToInt16(g.TARG(i) + d);
  if (g.TARG(i) < -30) g.TARG(i) = ToInt16(-30 + d);
  if (g.TARG(i) < -5) g.TARG(i) = ToInt16(g.TARG(i) + 3);
  if (g.TARG(i) > 65) g.TARG(i) = ToInt16(40 + g.Seed % 25);
}

void PullRateIndustry(GameState& g) {
  const int32_t gap = g.IDGRO(kUtilityIndustry) - g.TARG(kUtilityIndustry);
  // Closes half of a gap wider than 4: 20 becomes 10. The last call in the pass comes after this
  // industry's own outlook and step.
  if (std::abs(gap) > 4) g.TARG(kUtilityIndustry) = ToInt16(g.TARG(kUtilityIndustry) + 0.5 * gap);
}

// ---- The closing price pass ----

void KeepSmallPriceInRange(GameState& g, int32_t n, double price) {
  // The size limit varies from 7 to 9 with the seed. Only the share count changes here; the price
  // passed in is not recomputed.
  if (PlayerWithStake(g, n) != 0 || g.MktValue(n) >= 7 + g.Seed % 3) return;
  if (price < 3) {
    g.Shares(n) *= 0.5;
  } else if (price > 20 + 8 * g.rng.Rnd()) {
    g.Shares(n) *= 2;
  }
}

void NewYearBody(GameState& g) {
  ResetYearCells(g);
  RedrawEconFactor(g);
  if (PandemicRuns(g)) {
    // A pandemic year stops here: the counters are reset and the factor redrawn, but no scenario,
    // targets or price pass follow.
    Epidemic(g);
    return;
  }
  SetHousingStarts(g);
  const int32_t code = NewYrScen(g);
  NewYearSets(g, code);
  // Targets must be set before the scenario's effect, or the outlook would overwrite what the
  // effect writes. The clamp comes after both to catch extremes from either.
  IndustryTargets(g);
  NewYearEffect(g, code);
  ClampIndustries(g);
  if (g.ScenarioState >= 100) BubbleChange(g);
  // Moves 30 % of the way to the factor, which the effect may have just changed: from 1.0 with a
  // factor of 0.7, the level becomes 0.91. It precedes the price pass.
  g.MarketLevel = static_cast<float>(g.MarketLevel + 0.3 * (g.EconFactor - g.MarketLevel));
  NewYearPrices(g);
  if (g.OilCrisisLevel != 0) PeakOil(g);
}

}  // namespace

int32_t RecentRecession(GameState& g) {
  if (g.Seed % 17 == 11) return 0;
  for (int32_t m = 1; m <= 60; ++m)
    if (g.HistLow(m, kGdpSeries) < -4) return 1;
  return 0;
}

void IndustryTargets(GameState& g) {
  // The upward order matters, since industry 8 reads 7's new target and 12 reads 3's.
  for (int32_t i = kFirstIndustry; i <= kLastIndustry; ++i) {
    // A held industry skips only the outlook; it still takes the random step below.
    if (!HeldByBubble(g, i)) Outlook(g, i);
    RandomStep(g, i);
    PullRateIndustry(g);
  }
}

void ClampIndustries(GameState& g) {
  for (int32_t i = kFirstIndustry; i <= kLastIndustry; ++i) {
    // The rules act in sequence: -40 may be redrawn as -24, and the next line then lifts it to
    // -21.
    if (g.TARG(i) < -30) g.TARG(i) = ToInt16(-30 + 15 * g.rng.Rnd());
    if (g.TARG(i) < -5) g.TARG(i) = ToInt16(g.TARG(i) + 3);
    if (g.TARG(i) > 65) g.TARG(i) = ToInt16(40 + g.Seed % 25);
    if (g.IndGrowth(i) < -30) g.IndGrowth(i) = ToInt16(-30 + 5 * g.rng.Rnd());
    if (g.IndGrowth(i) > 65) g.IndGrowth(i) = ToInt16(55 + 5 * g.rng.Rnd());
    // Estimates outside -1 to 25 return by one point a year instead of being cut off at once.
    if (g.IDGRO(i) < -1) g.IDGRO(i) = ToInt16(g.IDGRO(i) + 1);
    if (g.IDGRO(i) > 25) g.IDGRO(i) = ToInt16(g.IDGRO(i) - 1);
    // A target far from the long-term estimate pushes the estimate the
    // other way.
    if (std::abs(g.TARG(i) - g.IDGRO(i)) >= 21)
      g.IDGRO(i) = ToInt16(g.IDGRO(i) + (g.TARG(i) > g.IDGRO(i) ? -1 : 1));
  }
}

void NewYearPrices(GameState& g) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1) continue;
    g.PriceMode = g.Difficulty > 1 ? 2 : 1;
    StockPrice(g, n);
    // Taken once, so that the split check and the range test judge the same price.
    const double price = g.SharePrice;
    if (price > 225) SplitCheck(g, n);
    KeepSmallPriceInRange(g, n, price);
  }
}

void NewYear(GameState& g) {
  Trap(
      g, "NewYear", [&] { NewYearBody(g); },
      [&] { return "  Year # " + text::Str(g.Year) + "  Quarter # " + text::Str(g.Quarter); },
      [] { return 0; });
}

}  // namespace tess
