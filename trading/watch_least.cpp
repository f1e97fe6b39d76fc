// Least versions until player trading is built: they record their calls.
#include "trading/watch_list.h"

#include <string>

namespace tess {

void RefreshWatchList(GameState& g, int32_t first, int32_t last) {
  g.LeastCalls.push_back("RefreshWatchList " + std::to_string(first) + " " + std::to_string(last));
}

void FrontTradeStock(GameState& g, int32_t mode, int64_t shares) {
  g.LeastCalls.push_back("FrontTradeStock " + std::to_string(mode) + " " + std::to_string(shares));
}

}  // namespace tess
