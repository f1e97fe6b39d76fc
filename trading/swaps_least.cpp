// Least versions until swaps, hedging and stored commodities are built:
// corporations hold none of them yet, so they yield nothing. The fee income
// is simple enough to give in full. All run on every earnings projection, so
// they do not record their calls.
#include "trading/swaps.h"

namespace tess {

double SwapSettlement(GameState& /*g*/, int32_t /*N*/, const std::string& /*mode*/) { return 0; }

double StorageCost(GameState& /*g*/, int32_t /*N*/) { return 0; }

double ProjHedgeIncome(GameState& /*g*/, int32_t /*N*/) { return 0; }

// A quarter of the fee percent of each fund's capitalisation (100 x
// MktValue); fees outside 0.2..1.0 % are not charged.
double AdviserFeeIncome(GameState& g, int32_t N) {
  double fees = 0;
  for (int32_t f = 1579; f <= kMaxEntity; ++f) {
    if (g.ST(f) != 1 || g.IndNum(f) != 71 || g.FundAdviser(f) != N) continue;
    if (g.FundFee(f) < 0.2f || g.FundFee(f) > 1.0f) continue;
    fees += 0.25 * g.FundFee(f) * g.MktValue(f);
  }
  return fees;
}

}  // namespace tess
