// What a company that has just left the game lets go of at once: the cells
// that must name a company in the game, and the positions others still hold
// in it.
#include <cstdint>

#include "engine/finance/corporate_services.h"
#include "trading/options.h"

namespace tess {

void LetGoOfGoneCompany(GameState& g, int32_t N, LeftBy how) {
  if (g.TakeoverTarget == N) g.TakeoverTarget = 0;
  // As the random stake purchase lets go of the bargain it takes up.
  if (g.BargainCorp == N) g.BargainCorp = 0;
  if (g.MergerBidder == N || g.MergerTarget == N) CancelMerger(g, N);
  // As the even ticks' sweep closes them.
  if (g.OptListed(N) != 0) CloseOptions(g, 0, N, 2, 0);
  WriteOffPositionsIn(g, N, how);
}

}  // namespace tess
