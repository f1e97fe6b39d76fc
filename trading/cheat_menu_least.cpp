// Least version until the cheat menu is built: it records its call.
#include "trading/cheat_menu.h"

namespace tess {

void CheatMenu(GameState& g) { RecordCall(g, "CheatMenu"); }

}  // namespace tess
