// Least version until the events are built: it records its call.
#include "engine/estimates.h"

namespace tess {

void EstimateChange(GameState& g) { RecordCall(g, "EstimateChange"); }

}  // namespace tess
