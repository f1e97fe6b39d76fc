// Placeholder until the main screen refresh is built: it records its call.
#include "shell/update_main.h"

namespace tess {

void UpdateMain(GameState& g) { g.LeastCalls.push_back("UpdateMain"); }

}  // namespace tess
