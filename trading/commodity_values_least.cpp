// Least versions until futures and stored commodities are built: with no
// commodity prices there is nothing to gain, lose, store or sell. The two
// values run on every valuation, so they do not record their calls.
#include "trading/commodity_values.h"

namespace tess {

double GetCommodPortVal(GameState& g, int32_t /*entity*/) {
  g.FuturesUnreal = 0;
  return 0;
}

double PhysHoldingValue(GameState& /*g*/, int32_t /*entity*/, const std::string& /*commodity*/) {
  return 0;
}

// Nothing is stored yet, so nothing can be sold.
int32_t RaiseCashFromPhys(GameState& g, int32_t entity) {
  RecordCall(g, "RaiseCashFromPhys", entity);
  return 0;
}

// Nothing is stored yet, so there is nothing to sell or move.
void SellLiquidatedPhys(GameState& g, int32_t entity) { RecordCall(g, "SellLiquidatedPhys", entity); }

void TransferPhysCommod(GameState& g, int32_t parent, int32_t subsidiary) {
  RecordCall(g, "TransferPhysCommod", parent, subsidiary);
}

}  // namespace tess
