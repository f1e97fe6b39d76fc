// A company with a large share of its industry and a stake in a competitor:
// the pair under one controller is broken up or held back, a wholly owned
// competitor is merged, and a holder below half of the industry may buy more.
#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/deals/liquidation.h"
#include "engine/finance/corporate.h"
#include "engine/finance/corporate_services.h"
#include "market/control.h"
#include "market/valuation.h"
#include "text/numbers.h"

namespace tess {
namespace {

constexpr double kDominantShare = 54;
constexpr int64_t kMostOfIndustry = 50;
constexpr int32_t kLargestBlock = 40;

// The combined share of the pair when it dominates under one controller:
// true when the stake was divested and nothing more happens.
bool Dominant(GameState& g, int32_t c, int32_t H, int64_t S) {
  const double share = text::RoundHalfEven(static_cast<double>(S) * (1 + g.WorkingCapital(H) / g.WorkingCapital(c)));
  if (share <= kDominantShare || g.Owner(c) != g.Owner(H)) return false;
  if (3 * g.rng.Rnd() < 2) {
    Divest(g, H, c, 1);
    return true;
  }
  g.GR(H) = ToInt16(3 * g.rng.Rnd() - 10);
  g.GR(c) = -10;
  return false;
}

void BuyMore(GameState& g, int32_t c, int32_t H) {
  CorpControl(g, H);
  if (g.PublicPct == 0) return;
  int32_t b = g.PublicPct;
  if (b > kLargestBlock) b = ToInt32(0.4 * g.PublicPct);
  CorpInfoItems(g, c);
  if (g.Cash(c) + g.CreditAvail <= 1.5 * 1.2 * b * g.MktValue(H)) return;
  g.PassVal1 = b;
  BuyStock(g, c, H);
}

void Run(GameState& g, int32_t c, int64_t S) {
  if (g.ST(c) != 1 || g.HoldCorp(0, c) < 1 || c < kFirstCompany || g.IndNum(c) > kUtilityIndustry) return;
  const auto j = static_cast<int32_t>(g.rng.Range(1, kHoldSlots));
  const int32_t H = g.HoldCorp(j, c);
  const int64_t h = g.HoldShares(j, c);
  if (H < kFirstCompany || h <= 0 || g.IndNum(H) != g.IndNum(c) || g.WorkingCapital(c) == 0) return;
  if (Dominant(g, c, H, S)) return;
  if (h == 100) {
    Liquidate(g, c, H);
    return;
  }
  if (S < kMostOfIndustry) BuyMore(g, c, H);
}

}  // namespace

void MarkShare(GameState& g, int32_t N) {
  const int64_t S = ToInt64(g.PassVal1);
  g.PassVal1 = 0;
  Trap(g, "MarkShare", [&] { Run(g, N, S); }, {}, [N] { return N; });
}

}  // namespace tess
