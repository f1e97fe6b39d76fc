// Least version until the charts are built: the chart window records its
// call.
#include <string>

#include "reports/charts.h"

namespace tess {

void ChartWindow(GameState& g, int32_t mode) {
  RecordCall(g, "ChartWindow", mode, g.ChartEntity);
}

}  // namespace tess
