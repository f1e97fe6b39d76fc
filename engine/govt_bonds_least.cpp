// Least versions until the government bonds are built: each notes its call;
// no coupon is paid and no portfolio changes.
#include "engine/govt_bonds.h"

namespace tess {

void TBondInterest(GameState& g) { RecordCall(g, "TBondInterest"); }

void ManageTBonds(GameState& g, int32_t N) { RecordCall(g, "ManageTBonds", N); }

}  // namespace tess
