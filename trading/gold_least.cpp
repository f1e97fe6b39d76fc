// Least version until the stored commodities are built: no one holds
// physical gold, so there is nothing to confiscate.
#include "trading/gold.h"

namespace tess {

int32_t ConfiscateGold(GameState& g, int32_t percent) {
  RecordCall(g, "ConfiscateGold", percent);
  return 0;
}

}  // namespace tess
