// Least versions until buying, selling and moving stored commodities are
// built: nobody buys any yet, so there is nothing to sell or move.
#include "trading/commodity_values.h"

namespace tess {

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
