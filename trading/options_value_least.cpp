// Least version until the option premium model is built: without prices the
// positions are worth nothing. It runs on every valuation of a player, so it
// does not record its calls.
#include "trading/options_value.h"

namespace tess {

void GetOptionsPortfolVal(GameState& g, int32_t /*entity*/) {
  g.OptionsVal = 0;
  g.LongOptVal = 0;
  g.CiExt4 = 0;
}

}  // namespace tess
