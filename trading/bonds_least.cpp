// Least versions until the bond desk is built: the float is counted from the
// holdings as they stand; the order only records its call.
#include <algorithm>
#include <string>

#include "market/holdings.h"
#include "trading/bonds.h"

namespace tess {

int64_t TradableBonds(GameState& g, int32_t c) {
  auto t = static_cast<int64_t>(1000.0 * g.BondFaceTotal);
  for (int32_t p = 1; p <= std::min(g.NumPlayers, kMaxPlayers); ++p) {
    const int32_t k = FindBondSlot(g, p, c);
    if (k > 0 && g.BondHoldIssuer(k, p) == c) t -= g.BondHoldFace(k, p);
  }
  return t;
}

void FrontTradeBonds(GameState& g, int32_t mode) {
  RecordCall(g, "FrontTradeBonds", mode);
}

}  // namespace tess
