// Least version until the bond desk is built: it tells the player so.
#include "trading/bond_desk.h"

#include "shell/not_built.h"

namespace tess {

void BondDesk(GameState& g, int32_t) { NotInThisVersion(g, "The bond trading desk"); }

}  // namespace tess
