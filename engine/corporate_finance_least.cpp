// Least versions until special levies and cash-flow projections are built:
// no levies are charged, and with no projection the outlook is a flat flow
// (code 2), which leaves a stock's value alone. Both run on every valuation
// of a corporation, so they do not record their calls.
#include "engine/corporate_finance.h"

namespace tess {

double SpecialLevy(GameState& /*g*/, int32_t /*N*/) { return 0; }

int32_t CashFlowProj(GameState& g, int32_t /*N*/, int32_t /*mode*/) {
  g.PassVal1 = 0;
  return 2;
}

}  // namespace tess
