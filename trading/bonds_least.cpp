// Least version until the corporate bond order is built: it records its call.
#include "trading/bonds.h"

namespace tess {

void FrontTradeBonds(GameState& g, int32_t mode) { RecordCall(g, "FrontTradeBonds", mode); }

}  // namespace tess
