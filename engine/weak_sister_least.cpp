// Least versions until the weak-sister sales are built: each notes its call
// and changes nothing.
#include "engine/weak_sister.h"

namespace tess {

void RandLiq(GameState& g) { RecordCall(g, "RandLiq"); }

void WeakSist(GameState& g) { RecordCall(g, "WeakSist"); }

void RandStakeSale(GameState& g) { RecordCall(g, "RandStakeSale"); }

}  // namespace tess
