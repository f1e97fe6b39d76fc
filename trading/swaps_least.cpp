// Least versions until swaps are built: corporations hold none yet, so
// they yield nothing. The fee income
// and the payment totals are simple enough to give in full. All but the
// quarter-end settlement run on every earnings projection, so only that one
// records its call.
#include <string>

#include "text/numbers.h"
#include "core/industry_codes.h"
#include "trading/swaps.h"

namespace tess {

double SwapSettlement(GameState& g, int32_t N, const std::string& mode) {
  if (N == 0) RecordCall(g, "SwapSettlement 0", mode);
  return 0;
}

double SwapPayAccum(GameState& g, int32_t entity, int32_t op, double amount) {
  double total = 0;
  Trap(
      g, "SwapPayAccum",
      [&] {
        if (op == 0 && entity == 0) g.SwapPayments.Clear();
        if (op == 1) g.SwapPayments(entity) += ToInt64(amount);
        if (op == 2) total = static_cast<double>(g.SwapPayments(entity));
      },
      [&] { return "X& =" + text::Str(entity) + "  Z1## =" + text::Str(amount); },
      [entity] { return entity; });
  return total;
}

// No corporation is party to a swap yet.
int32_t CancelSwaps(GameState& /*g*/, int32_t /*entity*/, int32_t /*mode*/) { return 0; }

// A quarter of the fee percent of each fund's capitalisation (100 x
// MktValue); fees outside 0.2..1.0 % are not charged.
double AdviserFeeIncome(GameState& g, int32_t N) {
  double fees = 0;
  for (int32_t f = kFirstFund; f <= kMaxEntity; ++f) {
    if (g.ST(f) != 1 || g.IndNum(f) != kFundIndustry || g.FundAdviser(f) != N) continue;
    if (g.FundFee(f) < 0.2f || g.FundFee(f) > 1.0f) continue;
    fees += 0.25 * g.FundFee(f) * g.MktValue(f);
  }
  return fees;
}

// Corporations hold no swaps yet, so there is nothing to move.
void TransferSwaps(GameState& g, int32_t from, int32_t to) { RecordCall(g, "TransferSwaps", from, to); }

void RebaseSwapsToShort(GameState& g) { RecordCall(g, "RebaseSwapsToShort"); }

}  // namespace tess
