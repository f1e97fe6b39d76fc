// Least version until the watch list is built: it records its call.
#include <string>

#include "shell/clock.h"
#include "trading/watch_rows.h"

namespace tess {

void BuildWatchListRows(GameState& g, int32_t mode) {
  RecordCall(g, "BuildWatchListRows", mode);
  PauseTicker(g, 0.0);
}

}  // namespace tess
