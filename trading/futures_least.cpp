// Least version until futures are built: no position has a value of its own
// yet, so nothing moves between cash and margin.
#include "trading/futures.h"

namespace tess {

void MarkFuturesToMarket(GameState& g, int32_t& entity) {
  (void)entity;
  RecordCall(g, "MarkFuturesToMarket");
}

}  // namespace tess
