// Least versions until special levies, subprime losses and cash-flow
// projections are built: no levies are charged, no subprime loss is booked
// (its call is noted), and with no projection the outlook is a flat flow
// (code 2), which leaves a stock's value alone. The levy and the outlook run
// on every valuation of a corporation, so they do not record their calls.
#include "engine/corporate_finance.h"

namespace tess {

double SpecialLevy(GameState& /*g*/, int32_t /*N*/) { return 0; }

double SubprimeLosses(GameState& g, int32_t N) {
  RecordCall(g, "SubprimeLosses", N);
  return 0;
}

int32_t CashFlowProj(GameState& g, int32_t /*N*/, int32_t /*mode*/) {
  g.PassVal1 = 0;
  return 2;
}

}  // namespace tess
