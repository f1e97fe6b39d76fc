// Least versions until the watch list is built: each tells the player so.
#include "trading/watch_commands.h"

#include "shell/not_built.h"

namespace tess {

int32_t PickFromWatchList(GameState& g, int32_t) {
  NotInThisVersion(g, "The stock quotes watch list");
  return 0;
}

void ClearWatchList(GameState& g) { NotInThisVersion(g, "The stock quotes watch list"); }

void WatchAllHoldings(GameState& g) { NotInThisVersion(g, "The stock quotes watch list"); }

}  // namespace tess
