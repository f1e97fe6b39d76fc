/*
 * Recounts active corporations from scratch, so repeated calls never accumulate.
 */
#include "engine/tick/active_corps.h"

namespace tess {

void CountActiveCorps(GameState& g) {
  int32_t n = 0;
  for (int32_t e = kFirstCorp; e <= kMaxEntity; ++e) n += g.ST(e) == 1 ? 1 : 0;
  g.ActiveCorps = n;
}

}  // namespace tess
