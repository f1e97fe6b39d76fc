// Least version until the funds are built: it records its call, and the
// fund slots open as the initial financials expect them.
#include "trading/market_setup.h"

#include "core/industry_codes.h"

namespace tess {

void ETFSetup(GameState& g) {
  RecordCall(g, "ETFSetup");
  g.IndName(71) = "EXCHANGE-TRADED FUNDS";
  const int32_t last = g.GameLoaded == 1 ? 1585 : kMaxEntity;
  for (int32_t n = kFirstFund; n <= last; ++n) {
    if (g.ST(n) > 0) continue;
    g.ST(n) = 1;
    g.IndNum(n) = kFundIndustry;
    g.HistHigh(0, n) = -1;
    g.Shares(n) = 2;
    g.Cash(n) = 500.0 * g.ExchRate;
    g.BA(n) = static_cast<int16_t>(n - 1540);
  }
}

}  // namespace tess
