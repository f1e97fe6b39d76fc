// Least version until the watch list is built: it records its calls; asked
// by the player (mode 0), it tells him the list is not built yet.
#include <string>

#include "shell/not_built.h"

#include "trading/watch_toggle.h"

namespace tess {

void ToggleWatchList(GameState& g, int32_t mode) {
  RecordCall(g, "ToggleWatchList", mode);
  if (mode == 0) NotInThisVersion(g, "The stock quotes watch list");
}

}  // namespace tess
