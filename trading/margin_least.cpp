// Least version until price alerts are built: it records its call and tells
// the player.
#include "trading/margin.h"

#include "shell/not_built.h"

namespace tess {

void SetPriceAlert(GameState& g) {
  RecordCall(g, "SetPriceAlert");
  NotInThisVersion(g, "Setting price alerts");
}

}  // namespace tess
