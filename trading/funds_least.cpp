// Least version until the funds are built: the slots open as active funds;
// their names, prices and notices come with the fund model.
#include "trading/funds.h"

namespace tess {

void ETFUpgrade(GameState& g) {
  g.LeastCalls.push_back("ETFUpgrade");
  if (g.ST(1579) > 0 || g.ST(1580) > 0) return;
  for (int32_t n = 1579; n <= 1585; ++n) {
    if (n > 1580 && g.ST(n) == 1 && g.IndNum(n) == 71) continue;
    g.ST(n) = 1;
    g.IndNum(n) = 71;
  }
  g.NamesChanged = 1;
}

}  // namespace tess
