// Least version until the liquidation into the parent is built: it notes
// its call and leaves both companies as they are.
#include "engine/liquidation.h"

namespace tess {

void Liquidate(GameState& g, int32_t P, int32_t T) { RecordCall(g, "Liquidate", P, T); }

}  // namespace tess
