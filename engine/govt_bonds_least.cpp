// Least version until the government bonds are built: it notes its call and
// pays nothing.
#include "engine/govt_bonds.h"

namespace tess {

void TBondInterest(GameState& g) { RecordCall(g, "TBondInterest"); }

}  // namespace tess
