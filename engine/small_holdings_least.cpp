// Least version until the small-holding sales are built: it notes its call
// and sells nothing.
#include "engine/stock_split.h"

namespace tess {

void SmallHoldings(GameState& g, int32_t n) { RecordCall(g, "SmallHoldings", n); }

}  // namespace tess
