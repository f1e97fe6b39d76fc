// What a company that has just left the game lets go of at once: the cells
// that must name a company in the game, and the positions others still hold
// in it.
#include <cstdint>

#include "core/entity_ranges.h"
#include "engine/finance/corporate_services.h"
#include "market/holdings.h"
#include "core/errors.h"
#include "trading/options.h"

namespace tess {
namespace {

// A position in worthless stock or bonds is gone: its cost is the holder's
// loss (a player's short position keeps the proceeds, its cost, as a gain).
void BookWorthless(GameState& g, int32_t holder, long double cost, bool is_short) {
  if (IsPlayer(holder))
    g.CapGains(holder) += is_short ? cost : -cost;
  else
    g.XORD(holder) -= ToInt64(static_cast<double>(cost));
}

}  // namespace

void WriteOffPositionsIn(GameState& g, int32_t N) {
  for (int32_t e = 1; e <= kMaxEntity; ++e) {
    if (g.ST(e) != 1 || e == N) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (g.HoldCorp(k, e) == N) {
        BookWorthless(g, e, g.HoldCost(k, e), g.HoldShares(k, e) < 0);
        g.HoldCorp(k, e) = 0;
        g.HoldShares(k, e) = 0;
        g.HoldCost(k, e) = 0;
      }
      if (g.BondHoldIssuer(k, e) == N) {
        BookWorthless(g, e, g.BondHoldCost(k, e), false);
        EmptyBondSlot(g, e, k);
      }
    }
  }
}

void LetGoOfGoneCompany(GameState& g, int32_t N) {
  if (g.TakeoverTarget == N) g.TakeoverTarget = 0;
  // As the random stake purchase lets go of the bargain it takes up.
  if (g.BargainCorp == N) g.BargainCorp = 0;
  if (g.MergerBidder == N || g.MergerTarget == N) CancelMerger(g, N);
  // As the even ticks' sweep closes them.
  if (g.OptListed(N) != 0) CloseOptions(g, 0, N, 2, 0);
  WriteOffPositionsIn(g, N);
}

}  // namespace tess
