// Least version until the watch list is built: it records its calls.
#include "trading/watch_list.h"

#include <string>

namespace tess {

void RefreshWatchList(GameState& g, int32_t first, int32_t last) {
  g.LeastCalls.push_back("RefreshWatchList " + std::to_string(first) + " " + std::to_string(last));
}

}  // namespace tess
