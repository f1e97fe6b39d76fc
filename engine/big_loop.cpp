#include "engine/big_loop.h"

namespace tess {

// Least version until the quarterly pass is built: the counter moves, no
// entity acts yet.
void BigLoop(GameState& g) {
  g.LeastCalls.push_back("BigLoop");
  g.COCNT += 1;
  if (g.COCNT > kMaxEntity) g.COCNT = 1;
}

}  // namespace tess
