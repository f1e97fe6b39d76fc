// Least version until the bond issues are built: it notes its call and
// issues nothing.
#include "engine/bond_issues.h"

namespace tess {

void RandBondIssue(GameState& g) { RecordCall(g, "RandBondIssue"); }

}  // namespace tess
