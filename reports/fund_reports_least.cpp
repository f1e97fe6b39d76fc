// Least version until the fund reports are built: the player is told the
// report is not in this version yet.
#include "reports/fund_reports.h"

#include "shell/not_built.h"

namespace tess {

void FundStrategiesReport(GameState& g) {
  RecordCall(g, "FundStrategiesReport");
  NotInThisVersion(g, "The fund investment strategy report");
}

}  // namespace tess
