// The spending step of an operating company: its market share and its
// industry's demand gap make the quarter's operating margin and profit,
// and the company adjusts its spending and its growth rate.
#include <algorithm>
#include <string>

#include "core/industry_codes.h"
#include "engine/tick/quarter_blocks.h"
#include "market/market_tables.h"
#include "market/supply_demand.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/gold.h"

namespace tess {
namespace {

bool InList(int32_t i, std::initializer_list<int32_t> list) {
  return std::find(list.begin(), list.end(), i) != list.end();
}

void SetGR(GameState& g, int32_t N, double v) { g.GR(N) = ToInt16(v); }

// Growth kept within -10..60; one above 60 falls back to 55.
void LimitGR(GameState& g, int32_t N) {
  if (g.GR(N) < -10) g.GR(N) = -10;
  if (g.GR(N) > 60) g.GR(N) = 55;
}

// The industry's demand against its capacity; strong unmet demand calls
// for a new company and eases the target and the demand a little.
void DemandGap(GameState& g, TickContext& t, int32_t I) {
  SupplyDemand(g, static_cast<int16_t>(I));
  // SupplyDemand hands back its result in the shared PassVal1, so it is copied here before the
  // three scratch values are zeroed at the end.
  const double gap = g.PassVal1;
  t.DemandGap = gap;
  if (gap > 25) {
    t.DemandFlag = 1;
    // The bar lies between 20 and 30, so a gap above 30 always passes it. EntrantInd holds a
    // single industry, and a later one overwrites it.
    if (gap > 10 * g.rng.Rnd() + 20 && I != g.IndStep) g.EntrantInd = static_cast<int16_t>(I);
    if (5 * g.rng.Rnd() < 1 && g.TARG(I) > g.IndGrowth(I)) g.TARG(I) = ToInt16(g.TARG(I) - 1);
    if (gap > 5 * g.rng.Rnd() + 30) g.IndDemand(I) = ToInt64(0.99_sgl * static_cast<double>(g.IndDemand(I)));
  }
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
}

// A dominant company slows its growth; a large one in a tight market
// whose rating class is not crowded slows a little.
void DominanceBrake(GameState& g, const TickContext& t, int32_t N, int32_t I) {
  const int32_t s = t.MSHARE;
  const double gap = t.DemandGap;
  // The bar lies between 40 and 55. The cuts add up: with a share of 65 and a gap of 3, growth of
  // 20 goes to 10, then 0, and the last test sets -10.
  if (s > 15 * g.rng.Rnd() + 40 && g.GR(N) > -5) {
    g.GR(N) = ToInt16(g.GR(N) - 10);
    if (gap < 5) g.GR(N) = ToInt16(g.GR(N) - 10);
    if (s > 60) g.GR(N) = -10;
  } else if (s > 10 * g.rng.Rnd() + 25 && gap < 14 && 12 * g.rng.Rnd() > g.IndCapacity(I)) {
    const int32_t r = std::max(g.CredRating(N), 1);
    // Rating classes above 6 that already have members are spared. Growth of 0 or less is never
    // cut here, while growth of 6 or more always passes the random test.
    if (!(g.RatingCount(r) > 0 && r > 6) && 6 * g.rng.Rnd() < g.GR(N))
      g.GR(N) = ToInt16(g.GR(N) - (g.rng.Range(1, 5) + 5));
  }
  if (g.GR(N) < -10) g.GR(N) = -10;
}

void OperatingMargin(GameState& g, TickContext& t, int32_t N) {
  // The share alone gives -4 at 0% and 8 at 60%; above 60% the contribution falls back to 5.
  double m = 0.2_sgl * t.MSHARE - 4;
  if (m > 8) m = 5;
  g.Seed += 5;
  // The drift must come before management quality and spending are read, since it can change both.
  // It also overwrites the error label, which is therefore set again.
  MgmtDriftBlock(g, t);
  t.LABEL = "25800";
  m = g.MgmtQuality(N) + m - g.SpendRate(N);
  t.SpendAtStart = g.SpendRate(N);
  // With a share of 30 (2 points), management 10, spending 6 and a gap of 12, the margin is 2 + 10
  // - 6 + 12 = 18, stored as 0.18.
  m += t.DemandGap;
  if (m > 65) m = static_cast<double>(g.rng.Range(1, 5) + 60);
  if (m < -25) m = -25;
  // A text that is already present is kept. SpendingBlock takes the profit from this text, while
  // the spending and growth decisions use t.Margin.
  if (t.MARGINTXT.empty()) t.MARGINTXT = text::Trim(text::Using("####.0", m));
  t.Margin = m / 100;
}

// The margin was worked out with the old spending rate, so a change made here does not alter this
// quarter's profit.
void SpendingDecision(GameState& g, TickContext& t, int32_t N, int32_t I) {
  const double margin = t.Margin;
  int16_t& spend = g.SpendRate(N);
  if (spend < 20 && margin > 0.3_sgl && g.CredRating(N) > 5) {
    spend = ToInt16(spend + 6);
    const std::string object = SpendType(static_cast<int16_t>(I)) == 2 ? "advertising/marketing." : "R&D";
    std::string verb = " ups its";
    if (g.Seed % 3 == 1) verb = " increases";
    if (g.Seed % 3 == 2) verb = " steps up";
    if (g.Seed % 11 == 3) g.Headline = g.Sym(N) + verb + " outlays for " + object;
  } else if (spend > 5 && margin < 0.12_sgl && g.CredRating(N) < 8 && g.MgmtQuality(N) > 10) {
    spend = ToInt16(spend - 5 * g.rng.Rnd());
  }
  SpendGrowthEffect(g, N, margin, I, t.MSHARE);
  LimitGR(g, N);
}

// The growth rate the company's industry and margin allow.
double GrowthTarget(GameState& g, const TickContext& t, int32_t N, int32_t I) {
  const double margin = t.Margin;
  const int32_t d = g.Difficulty;
  int16_t& spend = g.SpendRate(N);
  double target = 0;
  if (I == kUtilityIndustry) {
    target = g.IndGrowth(I);
    if (margin > 0.18_sgl) {
      if (spend < 5) spend = ToInt16(spend + 4);
      target += 3;
      if (spend > 10) {
        target += 5;
        spend = ToInt16(spend - 3);
      }
    } else if (margin < 0.11_sgl) {
      if (spend > 9) spend = ToInt16(spend - 5);
      target -= 3;
    } else {
      target += d;
      if (g.PrimeTarget > 6.5_sgl) {
        target -= 1;
      } else if (g.PrimeTarget < 4) {
        target += 1;
      }
    }
  } else if (InList(I, {17, 31, 43})) {
    target = g.IndGrowth(I) + d;
    if (I == 31 && margin < 0.18_sgl) target = g.IndGrowth(I) - 3;
  } else if (InList(I, {15, 21, 22, 27, 28, 32, 34, 46, 55, 62, 64})) {
    target = g.IndGrowth(I) + 2 + d;
  } else if (InList(I, {4, 10, 24, 26, 30, 35, 39, 61})) {
    target = 50;
  } else {
    target = std::max(g.TARG(I), g.IDGRO(I)) + g.IDVOL(I) * d;
  }
  // Applies to every branch above, the fixed 50 included: a margin of 0.30 adds 4.5 points, giving
  // 54.5 there.
  if (margin > 0.22_sgl) target += 15 * margin;
  return target;
}

// The target works as a ceiling: growth at or below it is left alone, and growth above it is
// redrawn within 5 points either side of it.
void ApplyGrowthTarget(GameState& g, const TickContext& t, int32_t N, int32_t I) {
  double target = GrowthTarget(g, t, N, I);
  const double margin = t.Margin;
  if (g.MgmtQuality(N) < -4 && margin < 0.12_sgl) {
    if (g.GR(N) > 10 && g.CredRating(N) < 6) SetGR(g, N, g.GR(N) - 5);
    if (g.CredRating(N) < 5 && g.GR(N) > 10) SetGR(g, N, g.GR(N) - 8 * g.rng.Rnd());
    if (g.SpendRate(N) < 10) g.SpendRate(N) = ToInt16(g.SpendRate(N) + 17 * g.rng.Rnd());
  }
  const int32_t s = t.MSHARE;
  // The order of these overrides matters, as the last that applies wins: a share of 60 first gives
  // 10, possibly 30 by country, and finally -5.
  if (s > 25 * g.rng.Rnd() + 30) target = 10;
  if ((g.Country(N) == 26 || g.Country(N) == 27) && g.WorkingCapital(N) < 5000 * g.rng.Rnd() * g.ExchRate)
    target = 30;
  if (s > 51) target = -5;
  if (g.GR(N) > target) SetGR(g, N, target - 5 + 10 * g.rng.Rnd());
}

void SilverMinersPush(GameState& g, double margin, int32_t N) {
  // Below 30 this price measure always passes the test for a push, and above 40 always the one for
  // a cut; in between, the random bars decide.
  const double q = g.SilverPrice - 0.01_sgl * g.GoldDrift + GoldBasePrice(g) / 100;
  const int16_t growth = g.IndGrowth(50);
  if (margin > 0.25_sgl) {
    if (12 * g.rng.Rnd() + 25 > growth && q < 5 * g.rng.Rnd() + 30 && g.GR(N) < 30)
      SetGR(g, N, g.GR(N) + g.rng.Range(5, 10));
  } else if (margin < 0.09_sgl) {
    if (8 * g.rng.Rnd() < growth && q > 5 * g.rng.Rnd() + 35 && 10 * g.rng.Rnd() < g.GR(N))
      SetGR(g, N, g.GR(N) - 10);
  }
}

// In two quarters of each year a profitable company with a small share
// pushes its growth; the commodity industries follow their markets.
void YearlyPush(GameState& g, const TickContext& t, int32_t N, int32_t I) {
  // An odd sum of number and year acts in quarters 3 and 4, an even one in 1 and 2, so a company's
  // half changes each year: company 200 in year 2001 acts late, in 2002 early.
  const bool late = (N + g.Year) % 2 != 0;
  if (late != (g.Quarter >= 3)) return;
  const double margin = t.Margin;
  // This push stands apart from the industry rules below, so a company can get both in one
  // quarter. At difficulty 3 it adds 15 points.
  if (margin > 0.18_sgl + 0.07_sgl * g.rng.Rnd() && t.MSHARE < 25 * g.rng.Rnd() + 14)
    SetGR(g, N, g.GR(N) + 5 * g.Difficulty);
  if (I == 7 || I == 8) {
    if (g.IndGrowth(I) > 5 * g.rng.Rnd() + 10 && g.OilPrice < 1.13_sgl && g.GDPRate < 4.9_sgl && g.GR(N) < 30)
      SetGR(g, N, g.GR(N) + g.rng.Range(5, 10));
  } else if (I == 15) {
    if (margin > 0.22_sgl && g.OilPrice > 1 && g.GDPRate < 4.5_sgl && g.CornPrice + g.WheatPrice < 11 &&
        g.GR(N) < 30)
      SetGR(g, N, g.GR(N) + 10);
  } else if (I == 50) {
    SilverMinersPush(g, margin, N);
  } else if (InList(I, {11, 12, 14, 17, 18, 19, 23, 25, 27, 28, 29, 31, 32, 34, 43, 46, 48, 55, 56, 62, 64, 65,
                        69})) {
    if (margin < 0.2_sgl && g.GR(N) > 10 * g.rng.Rnd() + 10) SetGR(g, N, g.GR(N) - 12 * g.rng.Rnd());
  }
}

// A company that earns too little on its equity grows less; without a
// net worth last quarter there is nothing to measure.
void ReturnCheck(GameState& g, const TickContext& t, int32_t N) {
  if (g.LastNetWorth(N) != 0) {
    // Return in percent: earnings of 30 on a net worth of 200 give 15, too low for either share
    // band. Shares below 6 are not tested.
    const double q = 100 * g.PL1(N) / g.LastNetWorth(N);
    const int32_t s = t.MSHARE;
    if (s > 20) {
      if (q < 25 && g.GR(N) > 5) SetGR(g, N, static_cast<double>(g.rng.Range(0, 5)));
    } else if (s >= 6) {
      if (q < 20 && g.GR(N) > 10) SetGR(g, N, static_cast<double>(g.rng.Range(1, 10)));
    }
  }
  // Runs even when no return was measured, because the pushes before it can carry growth past 60.
  LimitGR(g, N);
}

}  // namespace

bool MoneyEased(const GameState& g) { return g.MonetaryState <= 0; }

void SpendingBlock(GameState& g, TickContext& t) {
  t.LABEL = "25800";
  const int32_t N = t.N;
  const int32_t I = g.IndNum(N);
  // Taken before the dominance brake, so the comparison under eased money is with the growth the
  // company brought into the quarter.
  t.GrowthAtStart = g.GR(N);
  DemandGap(g, t, I);
  // Without capacity in the industry there is no share to measure.
  const double capacity = g.IndTotal;
  t.MSHARE = capacity == 0 ? 0 : ToInt32(100 * g.WorkingCapital(N) / capacity);
  DominanceBrake(g, t, N, I);
  // Only one defendant is held at a time; a company is named only while the place is free.
  if (t.MSHARE > 50 + g.Seed % 10 && g.Defendant == 0) g.Defendant = N;
  OperatingMargin(g, t, N);
  if (t.Margin > 0.4_sgl && g.MktValue(N) < 5 * (g.EndYear - g.StartYear) + 95 && g.GR(N) < 10) g.BargainCorp = N;
  // A twentieth of the margin is earned on working capital: a text of 18.0 and capital of 2000
  // give 18 * 0.01 * 0.05 * 2000 = 18.
  const double profit = text::Val(t.MARGINTXT) * 0.01_sgl * 0.05_sgl * g.WorkingCapital(N);
  if (t.MSHARE < 25 * g.rng.Rnd() + 30) SpendingDecision(g, t, N, I);
  if (MoneyEased(g)) {
    if (g.GR(N) < t.GrowthAtStart + 3) SetGR(g, N, t.GrowthAtStart - g.rng.Range(1, 3));
  } else {
    // The three steps build on each other's growth rate. ReturnCheck comes last so that it can
    // undo a push the company's earnings do not support and bring the result within limits.
    ApplyGrowthTarget(g, t, N, I);
    YearlyPush(g, t, N, I);
    ReturnCheck(g, t, N);
  }
  g.PL(N) += profit;
  g.Cash(N) += profit;
}

void MgmtDriftBlock(GameState& g, TickContext& t) {
  t.LABEL = "29950";
  const int32_t N = t.N;
  int32_t& mq = g.MgmtQuality(N);
  // The whole-number draw runs from 0 to 8, so the step is between +4 and -4 and averages zero.
  // The next two lines pull extremes back: 27 becomes 20.
  mq += 4 - static_cast<int32_t>(text::Int(9 * g.rng.Rnd()));
  if (mq > 25) mq -= 7;
  if (mq < -12) mq += 2;
  if (N == g.TakeoverTarget && mq < 22) {
    mq += 6;
    // A takeover target keeps 30% of its spending, so 10 becomes 3. Together with the 6 points of
    // management this lifts its margin in the same quarter.
    g.SpendRate(N) = ToInt16(0.3_sgl * g.SpendRate(N));
  }
}

}  // namespace tess
