// Least versions until the company finance events are built: each notes its
// call and changes nothing.
#include "engine/company_events.h"

namespace tess {

void RecapDebt(GameState& g, int32_t n) { RecordCall(g, "RecapDebt", n); }

void BankCapital(GameState& g) { RecordCall(g, "BankCapital"); }

void ExcessLossCheck(GameState& g, int32_t n) { RecordCall(g, "ExcessLossCheck", n); }

void MergeHC(GameState& g) { RecordCall(g, "MergeHC"); }

}  // namespace tess
