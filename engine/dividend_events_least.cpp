// Least versions until the dividend events are built: each notes its call
// and changes nothing.
#include "engine/dividend_events.h"

namespace tess {

void DividendCuts(GameState& g) { RecordCall(g, "DividendCuts"); }

void DividendRaises(GameState& g) { RecordCall(g, "DividendRaises"); }

}  // namespace tess
