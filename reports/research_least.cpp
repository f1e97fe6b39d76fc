// Least version until the personal statement is built: it tells the player
// so.
#include "reports/research.h"

#include "shell/not_built.h"

namespace tess {

void PersProfile(GameState& g) { NotInThisVersion(g, "The personal financial statement"); }

}  // namespace tess
