// Least version until the investigations are built: it notes its call.
#include "trading/account_review.h"

namespace tess {

void InsiderQuarterStep(GameState& g) { RecordCall(g, "InsiderQuarterStep"); }

}  // namespace tess
