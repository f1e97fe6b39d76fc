// The dispatcher's own updates of the market: industry growth drift, the
// takeover target, the cap on corporate stakes, the quote refresh and the
// bond-issue ceiling.
#include <algorithm>
#include <cstdint>

#include "core/industry_codes.h"
#include "engine/tick/tick_events.h"
#include "market/control.h"
#include "market/market_tables.h"
#include "market/stock_price.h"
#include "shell/play/main_refresh.h"
#include "text/numbers.h"
#include "trading/watch_list.h"

namespace tess {
namespace {

constexpr int32_t kLastOperatingIndustry = 69;
constexpr int32_t kFloorIndustry = 15;  // an industry whose growth never drops below 2 %
constexpr int32_t kMaxStake = 100;      // a corporation's stake is a whole percentage

void DriftIndustry(GameState& g, int32_t i, bool long_game) {
  const int32_t d = g.BaseGrowth(i) - g.IDGRO(i);
  if (d > 2) {
    g.IDGRO(i) += 1;
  } else if (d < -2) {
    g.IDGRO(i) -= 1;
  }
  if (long_game && 7 * g.rng.Rnd() + 5 < g.BaseGrowth(i)) g.BaseGrowth(i) -= 1;
}

bool AcceptableTarget(GameState& g, int32_t n) {
  if (g.IndNum(n) > kLastOperatingIndustry || g.ST(n) != 1) return false;
  if (g.MktValue(n) > 30 * g.rng.Rnd() + 20) return false;
  if (g.Difficulty != 3) return true;
  return g.Owner(n) >= kFirstCorp && g.Owner(n) != n;
}

bool Oversized(const GameState& g, long n) {
  for (int32_t k = 1; k <= kHoldSlots; ++k)
    if (g.HoldShares(k, n) > kMaxStake) return true;
  return false;
}

void Recheck(GameState& g, long n) {
  OversizedStakes& o = g.Oversized;
  const char now = Oversized(g, n) ? 1 : 0;
  char& was = o.flags[static_cast<size_t>(n)];
  o.count += now - was;
  was = now;
}

// Whether any corporation's slot holds more than a whole company. Only the
// holders whose stakes were written since the last look are looked at
// again, so that the usual tick reads a few of them.
bool AnyOversizedStake(GameState& g) {
  OversizedStakes& o = g.Oversized;
  if (!g.HoldShares.TakeNoted(o.noted) || o.flags.empty()) {
    o.flags.assign(kMaxEntity + 1, 0);
    o.count = 0;
    for (long n = kFirstCorp; n <= kMaxEntity; ++n) Recheck(g, n);
  } else {
    for (const long n : o.noted)
      if (n >= kFirstCorp) Recheck(g, n);
  }
  return o.count > 0;
}

void CapStake(GameState& g, int32_t k, int32_t n) {
  g.HoldShares(k, n) = 0;
  CorpControl(g, g.HoldCorp(k, n));
  g.HoldShares(k, n) = g.PublicPct > 0 ? g.PublicPct : kMaxStake;
}

// The divisor of the quote refresh: the ticker speed, or at low speeds a
// draw of 7 + speed + 0..5. A speed below 0 (from a damaged file) counts as
// 0, so the divisor is never 0.
int32_t RefreshDivisor(GameState& g) {
  int32_t k = g.TickerSpeed;
  if (k < 9) k = text::CInt(7 + std::max(k, 0) + 5 * g.rng.Rnd());
  return k;
}

}  // namespace

void GrowthDrift(GameState& g) {
  if (g.COCNT != 999 || g.ScenarioState >= 100) return;
  const bool long_game = g.Quarter == 4 && g.Year - g.StartYear > 10;
  for (int32_t i = kFirstIndustry; i <= kLastOperatingIndustry; ++i) DriftIndustry(g, i, long_game);
  g.IDGRO(kFloorIndustry) = std::max<int16_t>(g.IDGRO(kFloorIndustry), 2);
}

void PickTarget(GameState& g) {
  if (g.TakeoverTarget > 10) {
    if (g.ST(g.TakeoverTarget) != 1) g.TakeoverTarget = 0;
    if (g.COCNT != 11 || g.Quarter != 1) return;
  }
  const auto n = static_cast<int32_t>(g.rng.Range(kFirstCorp, kMaxEntity));
  if (AcceptableTarget(g, n)) g.TakeoverTarget = static_cast<int16_t>(n);
}

void CapCorporateStakes(GameState& g) {
  if (!AnyOversizedStake(g)) return;
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1 || g.HoldCorp(0, n) == 0) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k)
      if (g.HoldShares(k, n) > kMaxStake) CapStake(g, k, n);
  }
}

void RefreshQuotes(GameState& g) {
  if (g.Seed % RefreshDivisor(g) != 7) return;
  if (g.Selected > 10) {
    StockPrice(g, g.Selected);
    UpdateAll(g);
  }
  const int32_t last = g.LastCorp;
  if (last > 10 && g.ST(last) == 1) {
    StockPrice(g, last);
    RefreshWatchList(g, last - 1, last + 1);
  }
  const int32_t w = text::CInt(14.5 * g.rng.Rnd() + 1);
  const int32_t watched = g.WatchCorp(w, g.PLAYER);
  if (watched > 10 && watched != g.Selected) RefreshWatchList(g, watched - 1, watched + 1);
}

void BondIssueCeiling(GameState& g) {
  if (g.MaxBondIssue == 0) g.MaxBondIssue = ToInt64(150000.0 * g.ExchRate);
  g.MaxBondIssue = ToInt64(static_cast<double>(g.MaxBondIssue) * 1.014672);
}

}  // namespace tess
