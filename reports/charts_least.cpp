// Least version until the charts are built: the chart window tells the
// player it is not in this version yet.
#include <string>

#include "core/entity_ranges.h"
#include "reports/charts.h"
#include "shell/not_built.h"

namespace tess {

void ChartWindow(GameState& g, int32_t mode) {
  RecordCall(g, "ChartWindow", mode, g.ChartEntity);
  const bool player = g.ChartEntity >= 1 && g.ChartEntity <= kMaxPlayers;
  NotInThisVersion(g, player ? "The net worth chart" : "The five-year chart");
}

}  // namespace tess
