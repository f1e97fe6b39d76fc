// Least version until the fund reports are built: a record of the call.
#include "reports/fund_reports.h"

namespace tess {

void FundStrategiesReport(GameState& g) { RecordCall(g, "FundStrategiesReport"); }

}  // namespace tess
