// Least version until the events are built: it records the call and never
// splits, so a price stays where the caller found it.
#include <string>

#include "engine/stock_split.h"

namespace tess {

void SplitStock(GameState& g, int32_t N) { g.LeastCalls.push_back("SplitStock " + std::to_string(N)); }

}  // namespace tess
