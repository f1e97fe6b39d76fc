// Least versions until futures and stored commodities are built: with no
// commodity prices there is nothing to gain, lose or store. They run on
// every valuation, so they do not record their calls.
#include "trading/commodity_values.h"

namespace tess {

double GetCommodPortVal(GameState& g, int32_t /*entity*/) {
  g.FuturesUnreal = 0;
  return 0;
}

double PhysHoldingValue(GameState& /*g*/, int32_t /*entity*/, const std::string& /*commodity*/) {
  return 0;
}

}  // namespace tess
