// Least versions until the commodity model is built: they record their calls.
#include "trading/commodities.h"

namespace tess {

void CommodBands(GameState& g) { g.LeastCalls.push_back("CommodBands"); }

void MoveCommodities(GameState& g) { g.LeastCalls.push_back("MoveCommodities"); }

}  // namespace tess
