// Least versions until the funds' trading is built: a fund invests
// nothing, and its smallest holding is found as the corporate block needs
// it.
#include "core/industry_codes.h"
#include "trading/funds.h"

#include <cmath>
#include <string>

namespace tess {

int32_t ETFAddToPositions(GameState& g, int32_t fund, double amount) {
  RecordCall(g, "ETFAddToPositions", fund, std::llround(amount));
  return 0;
}

// The holding worth least (percentage held times the company's market
// value), once all 15 slots are used.
int32_t SmallestHolding(GameState& g, int32_t entity) {
  if (g.HoldCorp(0, entity) < 15) return 0;
  int32_t smallest = 0;
  double least = 0;
  for (int32_t k = 1; k <= 15; ++k) {
    const int32_t c = g.HoldCorp(k, entity);
    if (c < 1) continue;
    const double value = static_cast<double>(g.HoldShares(k, entity)) * g.MktValue(c);
    if (value <= 0 || (smallest != 0 && value >= least)) continue;
    smallest = c;
    least = value;
  }
  return smallest;
}

}  // namespace tess
