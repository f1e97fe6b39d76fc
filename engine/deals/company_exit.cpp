// What a company that has just left the game lets go of at once: the cells
// that must name a company in the game.
#include "engine/finance/corporate_services.h"
#include "trading/options.h"

namespace tess {

void LetGoOfGoneCompany(GameState& g, int32_t N) {
  if (g.TakeoverTarget == N) g.TakeoverTarget = 0;
  if (g.MergerBidder == N || g.MergerTarget == N) CancelMerger(g, N);
  // As the even ticks' sweep closes them.
  if (g.OptListed(N) != 0) CloseOptions(g, 0, N, 2, 0);
}

}  // namespace tess
