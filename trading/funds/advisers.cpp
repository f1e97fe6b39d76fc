// Fund advisers: the insurers and investment firms that manage the
// exchange-traded funds for a fee.
#include <cstdint>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "trading/funds.h"
#include "trading/swaps.h"

namespace tess {
namespace {

bool Charged(float fee) { return fee >= 0.2f && fee <= 1.0f; }

}  // namespace

// A quarter of the fee percent of each fund's capitalisation (100 x
// MktValue); fees outside 0.2..1.0 % are not charged.
double AdviserFeeIncome(GameState& g, int32_t N) {
  double fees = 0;
  for (int32_t f = kFirstFund; f <= kMaxEntity; ++f) {
    if (g.ST(f) != 1 || g.IndNum(f) != kFundIndustry || g.FundAdviser(f) != N) continue;
    if (Charged(g.FundFee(f))) fees += 0.25 * g.FundFee(f) * g.MktValue(f);
  }
  return fees;
}

}  // namespace tess
