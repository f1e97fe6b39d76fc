// Least version until the list of the player's companies is built: it says
// it is not in this version yet.
#include "reports/analysis.h"
#include "shell/not_built.h"

namespace tess {

void MyCorps(GameState& g) {
  RecordCall(g, "My Corps", g.PickWhat);
  NotInThisVersion(g, "The list of your companies");
}

}  // namespace tess
