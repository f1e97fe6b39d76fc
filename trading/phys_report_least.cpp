// Least version until the physical commodities report is built: it tells the
// player so and returns no record.
#include "trading/phys_report.h"

#include "shell/not_built.h"

namespace tess {

int32_t ListPhysCommod(GameState& g, int32_t entity, int32_t mode) {
  RecordCall(g, "ListPhysCommod", entity, mode);
  NotInThisVersion(g, "The list of physical commodities");
  return 0;
}

}  // namespace tess
