// What a company that has just left the game lets go of at once: the cells
// that must name a company in the game.
#include "engine/finance/corporate_services.h"
#include "trading/options.h"

namespace tess {

void LetGoOfGoneCompany(GameState& g, int32_t N) {
  if (g.TakeoverTarget == N) g.TakeoverTarget = 0;
}

}  // namespace tess
