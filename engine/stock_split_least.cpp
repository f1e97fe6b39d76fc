// Least version until the events are built: it records the call and never
// splits, so a price stays where the caller found it.
#include <string>

#include "engine/stock_split.h"

namespace tess {

void SplitStock(GameState& g, int32_t N) { RecordCall(g, "SplitStock", N); }

}  // namespace tess
