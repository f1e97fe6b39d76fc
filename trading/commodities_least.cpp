// Least versions until the commodity model is built: they record their calls.
#include "trading/commodities.h"

namespace tess {

void CommodBands(GameState& g) { RecordCall(g, "CommodBands"); }

void MoveCommodities(GameState& g) { RecordCall(g, "MoveCommodities"); }

}  // namespace tess
