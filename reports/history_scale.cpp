// Rescaling a monthly history so that its chart and trend measures stay
// continuous across a change in what one unit of the subject is worth.
#include "reports/history.h"

namespace tess {

void RescaleHistory(GameState& g, int32_t n, long double factor) {
  for (long m = 1; m <= 60; ++m) {
    g.SP_LAST(m, n) *= factor;
    g.HistHigh(m, n) *= factor;
    g.HistLow(m, n) *= factor;
  }
}

void ScaleHistory(GameState& g, int32_t n, int32_t percent) { RescaleHistory(g, n, 0.01L * (100 + percent)); }

}  // namespace tess
