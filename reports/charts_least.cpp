// Least versions until the charts are built: the chart window records its
// call; clearing a history is done in full, it is that small.
#include <string>

#include "reports/charts.h"

namespace tess {

void ChartWindow(GameState& g, int32_t mode) {
  RecordCall(g, "ChartWindow", mode, g.ChartEntity);
}

void ClearHistoryRows(GameState& g, int32_t N) {
  RecordCall(g, "ClearHistoryRows", N);
  for (int month = 0; month <= 60; ++month) g.SP_LAST(month, N) = g.HistHigh(month, N) = g.HistLow(month, N) = 0;
}

}  // namespace tess
