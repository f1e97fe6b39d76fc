// Least version until the watch list is built: it records its calls.
#include <string>

#include "trading/watch_toggle.h"

namespace tess {

void ToggleWatchList(GameState& g, int32_t mode) {
  g.LeastCalls.push_back("ToggleWatchList " + std::to_string(mode));
}

}  // namespace tess
