// Least versions until the charts are built: the chart window records its
// call; clearing a history is done in full, it is that small.
#include <string>

#include "reports/charts.h"

namespace tess {

void ChartWindow(GameState& g, int32_t mode) {
  g.LeastCalls.push_back("ChartWindow " + std::to_string(mode) + " " + std::to_string(g.ChartEntity));
}

void ClearHistoryRows(GameState& g, int32_t N) {
  g.LeastCalls.push_back("ClearHistoryRows " + std::to_string(N));
  for (int month = 0; month <= 60; ++month) g.SP_LAST(month, N) = g.HistHigh(month, N) = g.HistLow(month, N) = 0;
}

}  // namespace tess
