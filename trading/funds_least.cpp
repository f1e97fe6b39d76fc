// Least versions until the funds are built: the slots open as active funds;
// their names, prices and notices come with the fund model, and a fund
// invests nothing.
#include "core/industry_codes.h"
#include "trading/funds.h"

#include <cmath>
#include <string>

namespace tess {

void ETFUpgrade(GameState& g) {
  RecordCall(g, "ETFUpgrade");
  if (g.ST(kBitcoinTrust) > 0 || g.ST(kEthereumTrust) > 0) return;
  for (int32_t n = kFirstFund; n <= 1585; ++n) {
    if (n > kEthereumTrust && g.ST(n) == 1 && g.IndNum(n) == kFundIndustry) continue;
    g.ST(n) = 1;
    g.IndNum(n) = kFundIndustry;
  }
  g.NamesChanged = 1;
}

// The fund loses its adviser; hiring the next one comes with the fund model.
void ReadviseFund(GameState& g, int32_t adviser, int32_t mode) {
  RecordCall(g, "ReadviseFund", adviser, mode);
  for (int32_t n = kFirstFund; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1 || g.FundAdviser(n) != adviser) continue;
    g.FundAdviser(n) = 0;
    return;
  }
}

int32_t ETFAddToPositions(GameState& g, int32_t fund, double amount) {
  RecordCall(g, "ETFAddToPositions", fund, std::llround(amount));
  return 0;
}

}  // namespace tess
