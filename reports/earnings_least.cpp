// Least version until the reports subsystem is built: it records its call.
#include "reports/earnings.h"

#include <string>

namespace tess {

void EarnReport(GameState& g, int32_t entity) {
  RecordCall(g, "EarnReport", entity);
}

}  // namespace tess
