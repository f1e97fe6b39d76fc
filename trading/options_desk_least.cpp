// Least versions until the options desk is built: each tells the player so.
#include "trading/options_desk.h"

#include "shell/not_built.h"

namespace tess {

void OptionsDesk(GameState& g, int32_t) { NotInThisVersion(g, "The options trading desk"); }

int32_t ListOptions(GameState& g, int32_t, int32_t, int32_t) {
  NotInThisVersion(g, "The list of option positions");
  return 0;
}

}  // namespace tess
