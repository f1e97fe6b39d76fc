// Least versions until the alerts are built: each notes its call.
#include "trading/alerts.h"

namespace tess {

void CheckAlerts(GameState& g, int32_t mode) { RecordCall(g, "CheckAlerts", mode); }

void ExpireAlerts(GameState& g) { RecordCall(g, "ExpireAlerts"); }

}  // namespace tess
