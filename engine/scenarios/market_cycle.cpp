// MonetaryNews: the long bear and bull cycle of the stock market and the
// central bank's reaction to it. In the first year the market is checked
// against a player who piled into stock-index futures; later, three times a
// year, the index is held inside a channel that grows from IndexStart with
// the quarters played, by moving the policy cells, industry demand and
// company prices.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate_services.h"
#include "engine/scenarios/market_cycle.h"
#include "market/market_tables.h"
#include "market/model_utils.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {

constexpr int32_t kDampedMove = 2;
constexpr int32_t kMaxIndexFutures = 5;
constexpr int32_t kCycleSpan = 50;  // years of a game the cycle is drawn over

using formula::F;
using formula::Round;
using formula::U;
bool Half(GameState& g) { return 2 * U(g) < 1; }

int32_t YearsPlayed(const GameState& g) { return g.Year - g.StartYear; }

// A running storyline owns the economy; the cycle waits for it to end.
bool StorylineRunning(const GameState& g) {
  return g.OilCrisisLevel != 0 || g.SubprimeStage > 0 || g.ScenarioState > 0 || g.PANDEMIC > 0;
}

// The rest year: drawn three to seven years ahead, it pauses the cycle's
// demand adjustment for that year.
bool RestYear(GameState& g) {
  if (g.Year == g.StoryStep) {
    g.IndAdjust = 0;
    return true;
  }
  if (g.StoryStep != 0 && g.StoryStep < g.Year) g.StoryStep = 0;
  if (g.StoryStep == 0 && YearsPlayed(g) > 3) g.StoryStep = g.Year + static_cast<int32_t>(g.rng.Range(3, 7));
  return false;
}

bool PricedCorp(const GameState& g, int32_t n) {
  return g.ST(n) == 1 && g.IndNum(n) != kFundIndustry;
}

void PullMarketLevel(GameState& g) { g.MarketLevel = F(g.MarketLevel + 0.5 * (g.EconFactor - g.MarketLevel)); }

// ---- First year: the stock-index futures check ----

// Sentiment on every priced company moves by `premium` points and its value
// by `pct` %, one time in two, each ninth count.
void FuturesSqueeze(GameState& g, int32_t premium, double pct) {
  if (g.IndexFuturesCount % 9 != 1 || !Half(g)) return;
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (!PricedCorp(g, n)) continue;
    g.PricePremium(n) += premium;
    g.MktValue(n) *= 1 + pct / 100;
  }
}

// Counts the checks of the first year; true once enough have passed.
bool FuturesCheckDue(GameState& g) {
  if (g.IndexFuturesCount == 0)
    CountIndexFutures(g);
  else
    ++g.IndexFuturesCount;
  return g.IndexFuturesCount > 9;
}

// The first half year: a market already up 4 % is cooled.
void EarlyCheck(GameState& g) {
  if (!FuturesCheckDue(g) || g.StockIndex <= 1.04 * g.IndexStart) return;
  double a = 0;
  if (g.StockIndex > 0.84 * g.IndexStart + 200 * U(g)) {
    a = -0.2;
    g.IndexRatio *= 1.03;
  }
  g.EconFactor += a;
  PullMarketLevel(g);
  if (g.GDPTarget > 1 + 3 * U(g)) g.GDPTarget /= 2;
  if (g.COCNT > 1450 && g.PhaseCount < 18) g.PhaseCount = 21;
  AddNews(g, 0, 0);
}

void WeakMarketRelief(GameState& g) {
  if (g.GDPTarget < 1.5f) g.GDPTarget += 1;
  if (g.FedRate > 4.75f) g.FedRate -= 1;
  g.EconFactor *= 1.1;
  if (g.MarketLevel < 1.2f) g.MarketLevel = F(g.MarketLevel * 1.08);
  if (g.MonetaryState == 2) g.MonetaryState = 1;
  g.IndexRatio *= 0.97;
  FuturesSqueeze(g, 10, 7);
}

void HotMarketRestraint(GameState& g) {
  if (g.GDPTarget > 0.5f) g.GDPTarget -= 0.5f;
  if (g.FedRate < 16) g.FedRate += 1;
  if (g.PrimeTarget < 15) g.PrimeTarget += 0.5f;
  if (g.MonetaryState == 0) g.MonetaryState = 1;
  g.IndexRatio *= 1.03;
  g.EconFactor *= 0.8;
  if (g.MarketLevel > 0.62f) g.MarketLevel = F(g.MarketLevel * 0.8);
  FuturesSqueeze(g, -10, -7);
}

// The second half year: a weak market is helped, a hot one restrained.
void LateCheck(GameState& g) {
  if (!FuturesCheckDue(g)) return;
  const double hot = g.IndexStart * (1.16 + 0.2 * U(g));
  if (g.StockIndex > hot)
    HotMarketRestraint(g);
  else if (g.StockIndex < 0.92 * g.IndexStart - 1000 * U(g))
    WeakMarketRelief(g);
}

// ---- Later years: the channel ----

struct Cycle {
  int32_t s = 0;     // -1 bear year, +1 bull year, 0 neither
  double L = 0, U = 0;  // the channel's floor and ceiling
  int32_t c = 0;     // +5/+6 stimulus, -5 restraint
};

bool Within(int32_t y, int32_t from, int32_t to) { return y >= from && y <= to; }

// The bear/bull state of this year; a rest year inside a period is dropped.
int32_t CycleSign(GameState& g) {
  if (g.MarketCycleYears.empty()) {
    g.MarketCycleYears = DrawMarketCycle(g);
    return 0;
  }
  int32_t y[5] = {};
  for (int k = 1; k <= 4; ++k)
    y[k] = static_cast<int32_t>(text::Val(text::ParseField(g.MarketCycleYears, "|", k)));
  if (Within(g.StoryStep, y[1], y[2]) || Within(g.StoryStep, y[3], y[4])) g.StoryStep = 0;
  if (Within(g.Year, y[1], y[2])) return -1;
  if (Within(g.Year, y[3], y[4])) return 1;
  return 0;
}

void SetChannel(GameState& g, Cycle& k) {
  const int32_t qy = g.Quarter + g.Year;
  const int32_t q = 4 * YearsPlayed(g) + g.Quarter - 1;
  double f1 = 1.01227, f2 = 1.02178;
  if (k.s == 1 && qy % 4 != 1) f1 = 1.01469;
  if (k.s == -1 && qy % 4 != 1) f2 = 1.01708;
  if (k.s == 0 && YearsPlayed(g) > 14 && YearsPlayed(g) < 25 && qy % 3 != 1) f1 = 1.01469;
  k.L = g.IndexStart * std::pow(f1, q);
  k.U = g.IndexStart * std::pow(f2, q);
  if (k.s == 0) g.IndAdjust = 0;
  if (YearsPlayed(g) > 5 && qy % 6 > 2) {
    k.L *= 0.9;
    k.U *= 1.1;
  }
}

// Outside the channel the economy is pushed back toward it, unless the
// bear or bull period wants the market there.
void PushEconomy(GameState& g, const Cycle& k) {
  if (g.StockIndex <= k.L) {
    if (k.s != -1) {
      g.EconFactor = 1.5;
      g.IndAdjust = -1;
      if (g.PrimeTarget > 3.5 + 3 * U(g) && g.FedRate > 3 + 5 * U(g)) g.FedRate -= 0.25f;
    }
  } else if (k.s != 1) {
    g.EconFactor = 0.5;
    g.IndAdjust = 1;
    if (g.PrimeTarget < 6 + 5 * U(g) && g.FedRate < 7.5f) g.FedRate += 0.25f;
  }
  PullMarketLevel(g);
}

void Stimulus(GameState& g, Cycle& k) {
  k.c = 5;
  if (g.GDPTarget < 2 + 3 * U(g)) g.GDPTarget += 1;
  if ((g.StockIndex < 0.67 * k.L || k.s >= 0) && g.GDPTarget < 3 + 2.5 * U(g)) g.GDPTarget += 1;
  if (g.GDPTarget < 3) g.GDPTarget += 2;
  if (g.StockIndex < 0.75 * k.L) {
    k.c = 6;
    g.IndexRatio *= 0.995;
  }
  if (g.MonetaryState < 2 && g.FedRate >= 6) g.FedRate -= 1;
}

// The attractive industry that gets a new company while the market runs
// hot: spare capacity of 15 % or more and the best rating of at least 15.
int32_t HotIndustry(GameState& g) {
  int32_t best = 0;
  float top = 15;
  for (int16_t i = 3; i <= 69; ++i) {
    if (g.IndCapacity(i) < 15 || i == g.IndStep) continue;
    const float r = IndustryAvgRating(g, i);
    if (r >= top) {
      top = r;
      best = i;
    }
  }
  return best;
}

void Restraint(GameState& g, Cycle& k) {
  k.c = -5;
  if (g.GDPTarget > 2 * U(g) - 0.3) g.GDPTarget -= 1;
  if (g.StockIndex > 1.5 * k.U && k.s < 1 && g.GDPTarget > 3 - 6 * U(g)) g.GDPTarget -= 1.5f;
  if (g.MonetaryState > 0 || g.StockIndex > 1.3 * k.U) {
    if (g.FedRate < 6 + 3 * U(g)) g.FedRate += 0.7f;
    if (g.MonetaryState == 0) {
      g.MonetaryState = 1;
      g.Headline = g.CentralBank + " reverses course, begins tightening";
    }
  }
  if (g.ActiveCorps > 1300 + 50 * U(g)) return;
  const int32_t ind = HotIndustry(g);
  if (ind == 0) return;
  g.PassVal1 = 0;
  CreateNewCo(g, ind);
}

// ---- Industries and companies ----

bool Skipped(GameState& g) { return g.SingleScreen == 1 && Half(g); }

void StimulateIndustry(GameState& g, int32_t i, int32_t c, bool act) {
  if (g.TARG(i) < c + g.IDGRO(i)) g.TARG(i) = static_cast<int16_t>(g.TARG(i) + 3);
  if (!act) return;
  if (c == 6) g.IndDemand(i) = ToInt64(g.IndDemand(i) * 1.01);
  if (g.IDGRO(i) < g.BaseGrowth(i) + 2) g.IDGRO(i) = static_cast<int16_t>(g.IDGRO(i) + 1);
}

void CoolIndustry(GameState& g, int32_t i, int32_t c, bool act) {
  if (g.TARG(i) > c + g.IDGRO(i)) g.TARG(i) = static_cast<int16_t>(g.TARG(i) - 2);
  if (!act) return;
  g.IndDemand(i) = ToInt64(g.IndDemand(i) * 0.995);
  if (g.IDGRO(i) > g.BaseGrowth(i) - 2) g.IDGRO(i) = static_cast<int16_t>(g.IDGRO(i) - 1);
}

// Growth codes of the industry's companies are reset, one time in two.
void ResetGrowth(GameState& g, int32_t i, bool up) {
  for (int32_t n = kFirstCompany; n <= kLastCompany; ++n) {
    if (g.IndNum(n) != i || g.ST(n) != 1 || Skipped(g) || !Half(g)) continue;
    if (up && g.GR(n) > g.rng.Range(1, 3))
      g.GR(n) = static_cast<int16_t>(g.rng.Range(0, 11) - 10);
    else if (!up && g.GR(n) < g.rng.Range(1, 5))
      g.GR(n) = static_cast<int16_t>(g.GR(n) + g.rng.Range(0, 11));
  }
}

void AdjustIndustries(GameState& g, int32_t c) {
  for (int32_t i = 3; i <= 69; ++i) {
    if (i == 50) continue;
    const bool turn = (g.Quarter + i) % 3 != 2;
    if (c > 0 && g.IndCapacity(i) < 25) {
      const bool act = g.IndAdjust == -1 && turn;
      StimulateIndustry(g, i, c, act);
      if (act) ResetGrowth(g, i, true);
    } else if (c < 0 && g.IndCapacity(i) > 17) {
      const bool act = g.IndAdjust == 1 && turn;
      CoolIndustry(g, i, c, act);
      if (act) ResetGrowth(g, i, false);
    }
    if (std::abs(g.TARG(i)) > 20) g.TARG(i) = ToInt16(0.85 * g.TARG(i));
    if (std::abs(g.IndGrowth(i)) < 20) g.IndGrowth(i) = ToInt16(g.IndGrowth(i) + 0.4 * c);
  }
}

// A stretch of companies is repriced with the economy's mood.
void PriceSweep(GameState& g) {
  const int32_t k = g.EconFactor <= 0.7 ? -10 : g.EconFactor >= 1.3 ? 10 : 0;
  const auto from = static_cast<int32_t>(g.rng.Range(11, 799));
  const auto to = static_cast<int32_t>(g.rng.Range(800, 1600));
  for (int32_t n = from; n <= to; ++n) {
    if (!PricedCorp(g, n)) continue;
    g.PriceMode = kDampedMove;
    g.PricePremium(n) += k;
    const double d = g.MktValue(n) * (0.01 + 0.06 * U(g));
    g.MktValue(n) += g.IndAdjust == -1 ? d : -d;
  }
}

void CycleStep(GameState& g) {
  Cycle k;
  k.s = CycleSign(g);
  SetChannel(g, k);
  if (g.StockIndex > k.L && g.StockIndex < k.U) {
    if (k.s != 0) g.IndAdjust = -k.s;
    return;
  }
  PushEconomy(g, k);
  if (g.StockIndex > k.U)
    Restraint(g, k);
  else
    Stimulus(g, k);
  AdjustIndustries(g, k.c);
  PriceSweep(g);
  AddNews(g, 0, 0);
}

bool CycleTick(const GameState& g) { return g.COCNT == 301 || g.COCNT == 701 || g.COCNT == 1101; }

// A period's length for a game of y years: a fraction of y, at most 4,
// shortened at random above 2.
int32_t PeriodLength(GameState& g, int32_t y, double share) {
  int32_t len = std::min(Round(share * y + 1), 4);
  if (len > 2) len = Round(len - 2.4 * U(g));
  return len;
}

int32_t PeriodStart(GameState& g, int32_t y) { return Round(g.StartYear + y * (0.07 + 0.78 * U(g))); }

}  // namespace

void CountIndexFutures(GameState& g) {
  int32_t count = 0;
  for (long i = 1; i <= kLedgerSize && count < kMaxIndexFutures; ++i) {
    const std::string& r = g.FuturesLedger(i);
    if (r.empty() || text::ParseField(r, "|", 1) != "STOCKS") continue;
    if (text::Val(text::ParseField(r, "|", 2)) == g.PLAYER) ++count;
  }
  if (count > 1 && g.IndexFuturesCount == 0)
    g.IndexFuturesCount = static_cast<int32_t>(g.rng.Range(count, 8));
  else if (count == 0)
    g.IndexFuturesCount = 0;
}

std::string DrawMarketCycle(GameState& g) {
  const int32_t y = std::min(g.EndYear - g.StartYear, kCycleSpan);
  if (y <= 14) return "";
  const int32_t b1 = PeriodStart(g, y);
  const int32_t b2 = b1 + PeriodLength(g, y, 0.13);
  const int32_t u1 = PeriodStart(g, y);
  int32_t u2 = 0;
  if (!Within(u1, b1, b2) && b1 < u1 + 5) {
    u2 = u1 + PeriodLength(g, y, 0.15);
    for (int k = 0; u1 < b1 && u2 >= b1 && k < 51; ++k) --u2;
  }
  if (u1 + 2 >= u2) return "";
  return std::to_string(b1) + "|" + std::to_string(b2) + "|" + std::to_string(u1) + "|" + std::to_string(u2);
}

void MonetaryNews(GameState& g) {
  if (StorylineRunning(g) || RestYear(g)) return;
  if (g.COCNT <= 100 || g.COCNT % 100 != 1) return;
  if (g.Year == g.StartYear) {
    if (g.Quarter <= 2)
      EarlyCheck(g);
    else
      LateCheck(g);
    return;
  }
  if (CycleTick(g) && Half(g) && g.PhaseCount >= 0)
    CycleStep(g);
  else
    AddNews(g, 0, 0);
}

}  // namespace tess
