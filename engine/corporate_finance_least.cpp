// Least version until cash-flow projections are built: with no projection
// the outlook is a flat flow (code 2), which leaves a stock's value alone.
// It runs on every valuation of a corporation, so it does not record its
// calls.
#include "engine/corporate_finance.h"

namespace tess {

int32_t CashFlowProj(GameState& g, int32_t /*N*/, int32_t /*mode*/) {
  g.PassVal1 = 0;
  return 2;
}

}  // namespace tess
