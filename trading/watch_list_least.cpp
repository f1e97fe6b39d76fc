// Least version until the watch list is built: it records its calls.
#include "trading/watch_list.h"

#include <string>

namespace tess {

void RefreshWatchList(GameState& g, int32_t first, int32_t last) {
  RecordCall(g, "RefreshWatchList", first, last);
}

}  // namespace tess
