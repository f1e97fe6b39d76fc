// An insurer's extra steps in its quarter close: it trims a small stake,
// steers its management code, spending and growth by its growth, capital
// and reserves, manages its government bonds, trades junk bonds when
// cash-rich and books its subprime charge.
#include <algorithm>

#include "core/entity_ranges.h"
#include "engine/banks/govt_bonds.h"
#include "engine/finance/corporate_finance.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/quarter_blocks.h"
#include "engine/tick/tick_steps.h"
#include "market/valuation.h"
#include "text/numbers.h"
#include "text/single.h"

namespace tess {
namespace {

// The first small stake (under 350 x ExchRate of value, or under 16 %) is
// sold, half of it or, below 6 %, all of it; a lone position stays.
void TrimPortfolio(GameState& g, int32_t n) {
  if (g.HoldCorp(0, n) <= 1) return;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t c = g.HoldCorp(k, n);
    if (!IsCorp(c)) continue;
    const auto pct = static_cast<double>(g.HoldShares(k, n));
    if (g.MktValue(c) * pct >= 350 * g.ExchRate && pct >= 16) continue;
    g.PassVal1 = n;
    g.PassVal2 = pct < 6 ? pct : text::Int(pct / 2);
    g.PassVal3 = 2;
    SellOff(g, c);
    return;
  }
}

// Fast growth wears management down; slow growth builds it up. Returns the
// steering figure before the spending level is taken off.
int32_t SteerManagement(GameState& g, int32_t n) {
  const int32_t gr = g.GR(n);
  const int32_t s = ToInt32(g.MgmtQuality(n) + 0.65_sgl * (3 - std::clamp(gr, -5, 5)));
  int32_t& mq = g.MgmtQuality(n);
  if (gr < -5) mq += 1;
  if (gr > 5) mq -= 1;
  if (gr > 15) mq -= 1;
  if (gr > 25) mq -= 1;
  return s;
}

void AddGrowth(GameState& g, int32_t n, double by) { g.GR(n) = ToInt16(g.GR(n) + by); }

void SteerSpending(GameState& g, const TickContext& t, int32_t s) {
  const int32_t n = t.N;
  int16_t& spend = g.SpendRate(n);
  s -= spend;
  if (g.MgmtQuality(n) < 3) {
    AddGrowth(g, n, -2);
    spend = ToInt16(spend + 2);
  }
  if (g.MgmtQuality(n) > 5) {
    if (g.Cash(n) < 25000 * g.ExchRate) AddGrowth(g, n, 3);
    spend = ToInt16(0.67_sgl * spend);
  }
  if (s < -7 && spend > 8 && g.CredRating(n) < 8) spend = ToInt16(0.5_sgl * spend);
}

// Growth follows capital, cash and reserves.
void SteerGrowth(GameState& g, const TickContext& t) {
  const int32_t n = t.N;
  int16_t& gr = g.GR(n);
  if (gr > 2 && g.NetWorth < 0) gr = -5;
  if (g.NetWorth > 1.5_sgl * g.PolicyReserves(n) && g.Cash(n) < 0.2_sgl * g.NetWorth) {
    if (gr < 5) AddGrowth(g, n, 7 * g.rng.Rnd());
  } else if (gr > 20) {
    gr = ToInt16(5 * g.rng.Rnd());
  }
  if (g.Cash(n) > 6000 * g.ExchRate && gr > g.Difficulty + 6) gr = ToInt16((g.Difficulty + 7) * g.rng.Rnd());
  if (g.PolicyReserves(n) < 0.11_sgl * t.TotalAssetsCopy && t.RATING > 6 && gr < 25) AddGrowth(g, n, 10 * g.rng.Rnd());
}

void LimitGrowth(GameState& g, int32_t n) {
  int16_t& gr = g.GR(n);
  if (gr < -10) {
    gr = g.PrimeTarget > 8 ? 7 : -5;
  } else if (gr > 20) {
    gr = ToInt16(gr - 7);
  }
}

}  // namespace

void InsurerBlock(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  t.LABEL = "27000";
  TurnaroundNews(g, t);
  t.LABEL = "27000";
  TrimPortfolio(g, n);
  g.Seed += 1 + static_cast<int32_t>(text::Int(9 * g.rng.Rnd()));
  MgmtDriftBlock(g, t);
  t.LABEL = "27000";
  t.UnderwritingResult = g.InsInForce(n);
  g.InsInForce(n) = 0;
  t.GrowthAtStart = g.GR(n);
  SteerSpending(g, t, SteerManagement(g, n));
  // The sale above valued other companies: the tests below read the
  // insurer's own figures.
  CorpInfoItems(g, n);
  SteerGrowth(g, t);
  ManageTBonds(g, n);
  if (g.Cash(n) > 5000) JunkTradeBlock(g, t);
  t.LABEL = "27000";
  LimitGrowth(g, n);
  t.ReserveChargeAmt = SubprimeLosses(g, n);
}

}  // namespace tess
