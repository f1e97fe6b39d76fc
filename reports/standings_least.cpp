// Least version until the standings report is built: it tells the player the
// standings are not in this version yet and, at the game's end, names the
// winner and puts the File menu into its game-over state as the final
// standings do.
#include "reports/standings.h"

#include "core/entity_ranges.h"
#include "market/valuation.h"
#include "shell/main_ids.h"
#include "shell/not_built.h"
#include "shell/play/menu_state.h"

namespace tess {
namespace {

// The richest player still in: the honest one when there is one, else the
// richest of those who cheated; 0 when nobody is worth anything.
int32_t Winner(GameState& g) {
  int32_t honest = 0, cheat = 0;
  double honest_worth = 0, cheat_worth = 0;
  for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) {
    if (g.PlayerStatus(p) == "...OUT...") continue;
    CorpInfoItems(g, p);
    const bool cheated = g.CheatMark(p) > 5;
    double& best = cheated ? cheat_worth : honest_worth;
    if (g.NetWorth <= best) continue;
    best = g.NetWorth;
    (cheated ? cheat : honest) = p;
  }
  return honest != 0 ? honest : cheat;
}

}  // namespace

void WhosAhead(GameState& g) {
  RecordCall(g, "Who's Ahead", g.NoGame);
  NotInThisVersion(g, "The standings report");
  if (g.NoGame != "Y") return;
  g.Leader = Winner(g);
  SetGameOverMenus(g);
}

}  // namespace tess
