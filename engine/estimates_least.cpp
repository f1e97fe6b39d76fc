// Least version until the events are built: it records its call.
#include "engine/estimates.h"

namespace tess {

void EstimateChange(GameState& g) { g.LeastCalls.push_back("EstimateChange"); }

}  // namespace tess
