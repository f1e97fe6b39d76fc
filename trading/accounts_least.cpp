// Least version until player accounts are built. It runs on every valuation
// of a player, so it does not record its calls.
#include <cstdlib>

#include "trading/accounts.h"

namespace tess {
namespace {

// What it would cost to buy back every short position of player p now.
long double ShortValue(GameState& g, int32_t p) {
  long double value = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t c = g.HoldCorp(k, p);
    if (c <= 0 || g.HoldShares(k, p) >= 0) continue;
    value += static_cast<long double>(std::llabs(g.HoldShares(k, p))) * Div(g.MktValue(c), g.Shares(c));
  }
  return value;
}

}  // namespace

void MarkToMarket(GameState& g) {
  Trap(g, "MarkToMarket", [&] {
    for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) {
      if (g.PlayerStatus(p) == "...OUT...") continue;
      const long double value = ShortValue(g, p);
      if (value == g.ShortMargin(p)) continue;
      g.Cash(p) += static_cast<double>(g.ShortMargin(p) - value);
      g.ShortMargin(p) = value;
    }
  });
}

}  // namespace tess
