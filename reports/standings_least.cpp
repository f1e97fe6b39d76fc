// Least version until the standings report is built: it tells the player the
// standings are not in this version yet and, at the game's end, puts the File
// menu into its game-over state as the final standings do.
#include "reports/standings.h"

#include "shell/main_ids.h"
#include "shell/not_built.h"
#include "shell/play/menu_state.h"

namespace tess {

void WhosAhead(GameState& g) {
  RecordCall(g, "Who's Ahead", g.NoGame);
  NotInThisVersion(g, "The standings report");
  if (g.NoGame == "Y") SetGameOverMenus(g);
}

}  // namespace tess
