// Least version until the standings report is built: it records its call.
#include "reports/standings.h"

namespace tess {

void WhosAhead(GameState& g) { g.LeastCalls.push_back("Who's Ahead " + g.NoGame); }

}  // namespace tess
