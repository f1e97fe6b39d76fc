// The economy step: five times a quarter the slow economic variables move,
// the industries' demand grows toward their targets, every corporation books
// a fifth of a quarter's income, the operating companies invest, and the
// prime rate takes a step.
#include <algorithm>

#include "core/industry_codes.h"
#include "engine/finance/liquidity.h"
#include "engine/news/events.h"
#include "engine/tick/quarter_blocks.h"
#include "market/market_tables.h"
#include "market/model_utils.h"
#include "market/prime_rate.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/gold.h"

namespace tess {
namespace {

constexpr int32_t kEconomyEvery = 290;  // the step acts on ticks 291, 581, 871, 1161 and 1451

double Rounded(double v) { return text::RoundHalfEven(v); }

// The market level moves a quarter of the way toward the economic factor,
// which itself drifts back toward 1.
void MarketLevelStep(GameState& g) {
  if (g.MarketLevel == 0) g.MarketLevel = 1;
  if (g.EconFactor == 0) g.EconFactor = g.MarketLevel;
  g.MarketLevel = static_cast<float>(g.MarketLevel + 0.25_sgl * (g.EconFactor - g.MarketLevel));
  g.EconFactor += g.EconFactor < 1 ? 0.03_sgl : -0.03_sgl;
}

void PhaseStep(GameState& g) {
  if (g.PhaseCount > 6 && (g.Seed % 5 >= 3 || g.PhaseCount > 22)) g.PhaseCount = 25;
  ++g.PhaseCount;
  if (g.SubprimeStage > 0 && 10 * g.rng.Rnd() > 1) --g.PhaseCount;
  if (g.OilCrisis == 1) ++g.PhaseCount;
}

void OilStep(GameState& g) {
  const double t = (g.GDPRate - 3) / 2;
  double target = g.OilTarget;
  if (g.GDPRate > -10) {
    target += t * 0.01_sgl * g.rng.Rnd();
  } else if (g.OilCrisis < 1) {
    target -= 0.02_sgl;
  }
  const int32_t y = g.Year - (g.StartYear + 15);
  if (y > 1) target += y * 0.0002_sgl;
  if (g.OilPrice < 0.26_sgl) g.OilPrice = static_cast<float>(g.OilPrice + 0.05_sgl);
  if (0.5_sgl * g.rng.Rnd() > g.OilPrice) target *= 1.1_sgl;
  if (g.OilCrisisLevel == 0 && g.OilPrice > 2.25_sgl + 0.75_sgl * g.rng.Rnd()) target -= 0.13_sgl;
  // The target is a price: crude still dear once a crisis is over cuts it
  // step after step, but never below nothing (the price movement gives a
  // low target a new floor of its own).
  g.OilTarget = static_cast<float>(std::max(target, 0.0));
  // Cheap oil holds back the oil industries.
  const double r = Rounded(7 * g.rng.Rnd());
  if (g.OilPrice >= 0.7_sgl) return;
  if (g.TARG(7) > 3) g.TARG(7) = ToInt16(g.TARG(7) - r);
  if (g.TARG(8) > 4) g.TARG(8) = ToInt16(g.TARG(8) - r);
}

bool InList(int32_t i, std::initializer_list<int32_t> list) {
  return std::find(list.begin(), list.end(), i) != list.end();
}

// The demand-growth target an industry is drawn toward in a boom or a
// recession.
double TargetValue(GameState& g, int32_t i) {
  auto rnd = [&] { return g.rng.Rnd(); };
  const bool growing = g.GDPRate > 0;
  if (i == 4 || i == 21) {
    double v = Rounded(6 + 9 * rnd());
    if (growing) v = Rounded(v + 12 * rnd());
    if (g.ScenarioState >= 200 && g.ScenarioState < 207) v = 35;
    return v;
  }
  if (InList(i, {10, 24, 26, 30, 35, 37, 39, 40, 61})) {
    double v = Rounded(3 + 12 * rnd());
    if (growing) v = Rounded(v + 12 * rnd());
    if (g.ScenarioState >= 100 && g.ScenarioState < 107) v = 30;
    return v;
  }
  if (i == 7 || i == 8) {
    double v = g.OilPrice < 1 ? Rounded(3 * rnd()) : Rounded(5 + 4 * rnd());
    if (g.OilCrisis == 1) v = Rounded(20 + 12 * rnd());
    return v;
  }
  if (InList(i, {17, 22, 28, 31, 32, 34, 55, 56, 62, 69})) return Rounded(3 + 3 * rnd());
  if (i == 50) {
    const double v = Rounded(5 + g.SilverPrice - 5 * rnd());
    if (g.SilverPrice - 0.01_sgl * g.GoldDrift < 15 && GoldBasePrice(g) < 1130) return -2;
    return v;
  }
  return growing ? Rounded(3 + 3 * rnd()) : Rounded(-5 + 10 * rnd());
}

// In a boom the targets below the drawn value rise, in a recession those at
// or above it fall; a target never moves the other way here.
void MoveTarget(GameState& g, int32_t i) {
  double v = TargetValue(g, i);
  if (v > 0 && g.GDPRate < 3 * g.rng.Rnd() - 10) v -= 5;
  const int16_t targ = g.TARG(i);
  if (g.GDPRate < 0) {
    if (targ >= v) g.TARG(i) = ToInt16(Rounded(targ - 10 * g.rng.Rnd()));
  } else if (targ < v) {
    g.TARG(i) = ToInt16(Rounded(targ + 10 * g.rng.Rnd()));
  }
}

bool BoomOrRecession(GameState& g) {
  if (g.GDPRate < 3 * g.rng.Rnd() - 5) return true;
  return g.GDPRate > g.rng.Rnd() + 3.9_sgl;
}

void IndustryDemandStep(GameState& g, TickContext& t) {
  t.LABEL = "INCR DEMAND";
  for (int32_t i = 3; i <= 69; ++i) {
    if (BoomOrRecession(g)) MoveTarget(g, i);
    const auto demand = static_cast<double>(g.IndDemand(i));
    g.IndDemand(i) = ToInt64(demand + demand * 0.01_sgl * g.IndGrowth(i) * 0.05_sgl);
  }
}

// An operating company grows its working capital by a twentieth of its
// yearly growth rate and closes (part of) the gap in its business assets.
void Invest(GameState& g, int32_t e) {
  if (e < kFirstCompany || g.ST(e) != 1 || g.WorkingCapital(e) < 0.01_sgl || g.GR(e) == 0 ||
      g.IndNum(e) > kUtilityIndustry)
    return;
  g.GR(e) = std::clamp<int16_t>(g.GR(e), -10, 60);
  const double G = g.WorkingCapital(e) * g.GR(e) * 0.0005_sgl;
  double x = g.WorkingCapital(e) * AssetReturnRate(g, e) - g.BusinessAssets(e);
  if (g.CredRating(e) < 8) x *= 0.05_sgl;
  if (g.Cash(e) < x + G && x + G > 0) {
    CorpInfoItems(g, e);
    if (x > 0 && g.BorrowPower > 0) {
      x = std::min(x, g.BorrowPower);
      g.Cash(e) -= x;
      g.BusinessAssets(e) += x;
      x = 0;
    }
  }
  g.Cash(e) -= x;
  g.BusinessAssets(e) += x;
  g.WorkingCapital(e) += G;
  g.Cash(e) -= G;
  if (g.Cash(e) < 0) DrawCredit(g, e);
  if (G > 0) g.TaxCred(e) += 0.07_sgl * G;
}

void InterimProjections(GameState& g) {
  for (int32_t e = kFirstCorp; e <= kMaxEntity; ++e) {
    if (++g.Seed > 32500) g.Seed = static_cast<int32_t>(g.rng.Range(100, 1000));
    InterimCalcs(g, e);
    Invest(g, e);
  }
}

// The rate step, unless the economic new year is due and steps it itself;
// now and then a bank announces the new prime rate.
void PrimeRateStep(GameState& g) {
  if (g.PhaseCount > 23) return;
  ChangePrime(g);
  RateChanges(g);
  if (g.Seed % 3 != 1) return;
  const int32_t b = kFirstBank + g.Seed % 50;
  if (g.ST(b) != 1) return;
  g.Headline = g.CorpName(b) + " sets prime lending rate at " + text::Trim(text::Using("##.00", g.PrimeRate)) + "% ";
  AddNews(g, 0, 0);
}

}  // namespace

void EconomyBlock(GameState& g, TickContext& t) {
  if (g.COCNT % kEconomyEvery != 1 || g.COCNT < kEconomyEvery) return;
  MarketLevelStep(g);
  PhaseStep(g);
  g.RateStep = ToInt32(g.RateStep + 0.01_sgl * (g.GDPRate / 20) * g.RateStep);
  OilStep(g);
  IndustryDemandStep(g, t);
  InterimProjections(g);
  PrimeRateStep(g);
}

}  // namespace tess
