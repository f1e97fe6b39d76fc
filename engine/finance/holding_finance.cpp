// Finance events of holding companies: the recapture of excess losses on
// small stakes, and the merger of two self-controlled holding companies.
#include <utility>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/deals/liquidation.h"
#include "engine/deals/merger.h"
#include "engine/news/company_events.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "text/numbers.h"

namespace tess {
namespace {

constexpr int32_t kMaxStakes = 15;

void ClearPair(GameState& g) { g.HC1 = g.HC2 = 0; }

int32_t StakesHeld(GameState& g, int32_t n) {
  int32_t count = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k)
    if (g.HoldCorp(k, n) > 0 && g.HoldShares(k, n) != 0) ++count;
  return count;
}

// Both still holding companies, the first under a corporate controller, and
// the first with room for a stake in the second; false clears the pair.
bool PairStillFits(GameState& g) {
  if (g.IndNum(g.HC1) != kHoldingIndustry || g.IndNum(g.HC2) != kHoldingIndustry || g.Owner(g.HC1) < 11)
    return false;
  if (FindHoldingSlot(g, g.HC1, g.HC2) == 0) std::swap(g.HC1, g.HC2);
  return FindHoldingSlot(g, g.HC1, g.HC2) != 0;
}

// The larger company survives, unless the smaller carries a large tax loss
// that only a survivor can use.
void ChooseSurvivor(GameState& g) {
  if (g.MktValue(g.HC1) < g.MktValue(g.HC2) && StakesHeld(g, g.HC2) < kMaxStakes) std::swap(g.HC1, g.HC2);
  if (g.TaxLossCarry(g.HC2) < -500 && g.TaxLossCarry(g.HC1) >= 0) std::swap(g.HC1, g.HC2);
}

// A target left wholly owned is kept alive for its loss or wound up.
void SettleTarget(GameState& g, int32_t a, int32_t t) {
  if (g.ST(t) != 1) return;
  CorpControl(g, t);
  if (g.WhollyOwner != a) return;
  const double carry = g.TaxLossCarry(t);
  if (carry < -50 && -carry > 100 * g.MktValue(t) && g.Difficulty < 3)
    Infusion(g, a, t);
  else
    Liquidate(g, a, t);
}

void MergePair(GameState& g) {
  if (20 * g.rng.Rnd() > 1) return;
  if (!PairStillFits(g)) return ClearPair(g);
  ChooseSurvivor(g);
  if (g.Owner(g.HC2) != g.HC2) {
    g.HC2 = 0;
    return;
  }
  int32_t a = g.HC1, t = g.HC2, mode = 2, premium = 0;
  ExecuteMerger(g, a, t, mode, premium);
  SettleTarget(g, a, t);
  ClearPair(g);
}

// The tick's company joins the pair when it is a self-controlled holding
// company of fair credit.
void PickCandidate(GameState& g, int32_t n) {
  if (n < kFirstCompany || n > kMaxEntity || g.IndNum(n) != kHoldingIndustry || g.Owner(n) != n) return;
  CorpInfoItems(g, n);
  if (g.CredRating(n) < 3) return;
  if (g.HC1 == 0) {
    if (StakesHeld(g, n) < kMaxStakes) g.HC1 = n;
  } else if (g.HC2 == 0 && n != g.HC1 && g.MktValue(n) < 50 * g.ExchRate) {
    g.HC2 = n;
  }
}

}  // namespace

void ExcessLossCheck(GameState& g, int32_t n) {
  const GameState& view = g;  // a read through it is not noted as a write of the slots
  if (!IsCorp(n) || IsFund(n) || g.ST(n) != 1) return;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t c = view.HoldCorp(k, n);
    if (c > 0 && view.HoldShares(k, n) < 80 && view.HoldCost(k, n) < 0) RecaptureExcessLoss(g, c, n);
  }
}

void MergeHC(GameState& g) {
  Trap(
      g, "MergeH/C",
      [&] {
        if (g.HC1 != 0 && g.HC2 != 0)
          MergePair(g);
        else
          PickCandidate(g, g.COCNT);
      },
      [&] { return "  HC1 = # " + text::Str(g.HC1); });
}

}  // namespace tess
