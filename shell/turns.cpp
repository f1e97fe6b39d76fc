#include "shell/turns.h"

namespace tess {

// Placeholder until turn rotation is built: records the call and starts the
// next turn's count.
void TurnEnded(GameState& g) {
  g.LeastCalls.push_back("TurnEnded " + g.TickerHeld);
  g.TurnTrades = 0;
}

}  // namespace tess
