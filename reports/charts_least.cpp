// Least versions until the charts are built: the chart window tells the
// player it is not in this version yet; clearing a history is done in full,
// it is that small.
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

void ClearHistoryRows(GameState& g, int32_t N) {
  RecordCall(g, "ClearHistoryRows", N);
  for (int month = 0; month <= 60; ++month) g.SP_LAST(month, N) = g.HistHigh(month, N) = g.HistLow(month, N) = 0;
}

}  // namespace tess
