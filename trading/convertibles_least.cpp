// Least versions until convertible bonds are built: nothing is redeemed and
// no terms change; the calls are recorded.
#include <cmath>
#include <string>

#include "trading/convertibles.h"

namespace tess {

int32_t RedeemCV(GameState& g, int32_t company, int32_t mode) {
  RecordCall(g, "RedeemCV", company, mode);
  return 0;
}

void AdjustCVTerms(GameState& g, int32_t company, double amount, int32_t pct_change) {
  RecordCall(g, "AdjustCVTerms", company, std::llround(amount), pct_change);
}

}  // namespace tess
