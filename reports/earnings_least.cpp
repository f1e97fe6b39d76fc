// Least version until the earnings reports are built: a player who asks for
// one is told it is not in this version yet.
#include "reports/earnings.h"

#include <string>

#include "shell/not_built.h"

namespace tess {

void EarnReport(GameState& g, int32_t entity) {
  RecordCall(g, "EarnReport", entity);
  // The tick burst shows a followed company's report on its own, with
  // ChartEntity naming that company while it does; a notice there would stop
  // the ticker at every followed company's turn, so it stays silent.
  if (entity == g.ChartEntity && entity == g.COCNT) return;
  NotInThisVersion(g, "The earnings report");
}

}  // namespace tess
