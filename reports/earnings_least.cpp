// Least version until the reports subsystem is built: it records its call.
#include "reports/earnings.h"

#include <string>

namespace tess {

void EarnReport(GameState& g, int32_t entity) {
  g.LeastCalls.push_back("EarnReport " + std::to_string(entity));
}

}  // namespace tess
