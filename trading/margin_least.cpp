// Least version until price alerts are built: it records its call.
#include "trading/margin.h"

namespace tess {

void SetPriceAlert(GameState& g) { g.LeastCalls.push_back("SetPriceAlert"); }

}  // namespace tess
