// Least versions until convertible bonds are built: nothing is redeemed and
// no terms change; the calls are recorded.
#include <cmath>
#include <string>

#include "trading/convertibles.h"

namespace tess {

int32_t RedeemCV(GameState& g, int32_t company, int32_t mode) {
  g.LeastCalls.push_back("RedeemCV " + std::to_string(company) + " " + std::to_string(mode));
  return 0;
}

void AdjustCVTerms(GameState& g, int32_t company, double amount, int32_t pct_change) {
  g.LeastCalls.push_back("AdjustCVTerms " + std::to_string(company) + " " +
                         std::to_string(std::llround(amount)) + " " + std::to_string(pct_change));
}

}  // namespace tess
