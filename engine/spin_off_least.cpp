// Least version until the spin-offs are built: it notes its call and spins
// nothing off.
#include "engine/spin_off.h"

namespace tess {

int32_t SpinOff(GameState& g, int32_t P, int32_t S, int32_t D) {
  RecordCall(g, "SpinOff", P, S, D);
  return 0;
}

}  // namespace tess
