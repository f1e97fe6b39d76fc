// Least versions until the corporate actions are built. The stock issue
// books the new money and dilutes the corporate holders, without the price
// restatement or the headline; no goodwill charge ever falls due.
#include <string>

#include "engine/corporate_issues.h"
#include "market/model_utils.h"

namespace tess {
namespace {

// Every corporate stake in N shrinks to its share of the enlarged stock.
void DiluteHolders(GameState& g, int32_t N, int32_t pct) {
  for (int32_t h = kFirstCorp; h <= kMaxEntity; ++h) {
    if (g.ST(h) != 1) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k)
      if (g.HoldCorp(k, h) == N && g.HoldShares(k, h) > 0)
        g.HoldShares(k, h) = ToInt64(100.0 * static_cast<double>(g.HoldShares(k, h)) / (100 + pct));
  }
}

}  // namespace

void PubStockIssue(GameState& g, int32_t N, int32_t mode) {
  const int32_t pct = ToInt32(g.PassVal1);
  g.PassVal1 = 0;
  RecordCall(g, "PubStockIssue", N, mode, pct);
  if (pct < 5 || pct > 49) return;
  Trap(
      g, "PubStockIssue",
      [&] {
        if (N < kFirstCorp || g.ST(N) != 1) return;
        AdjIndexDivisor(g, N, pct);
        // Market value is kept in hundreds of the money unit.
        g.Cash(N) += pct * g.MktValue(N);
        g.MktValue(N) *= 1 + 0.01 * pct;
        g.Shares(N) *= 1 + 0.01 * pct;
        DiluteHolders(g, N, pct);
        RecaptureExcessLoss(g, N, 0);
      },
      {}, [N] { return N; });
}

double GetGdWillCharge(GameState& /*g*/, int32_t /*N*/, int32_t /*mode*/) { return 0; }

}  // namespace tess
