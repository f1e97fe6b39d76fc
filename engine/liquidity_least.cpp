// Least versions until the corporate liquidity steps are built: the credit
// line is drawn as it will be; a player's long stock
// positions are sold whole at the share price, slot by slot, while the cash
// is negative (a corporation's holdings are left alone). Each notes its call.
#include <algorithm>

#include "core/entity_ranges.h"
#include "engine/liquidity.h"

namespace tess {

double DrawCredit(GameState& g, int32_t entity) {
  RecordCall(g, "DrawCredit", entity);
  if (g.ST(entity) != 1 || IsBank(entity) || g.Cash(entity) >= 0 || g.CreditAvail <= 0) return 0;
  const double amount = std::min(-g.Cash(entity), g.CreditAvail);
  g.Cash(entity) += amount;
  g.Loan(entity) += amount;
  return amount;
}

std::string StockLiq(GameState& g, int32_t entity) {
  RecordCall(g, "StockLiq", entity);
  if (!IsPlayer(entity)) return "";
  for (int32_t k = 1; k <= kHoldSlots && g.Cash(entity) < 0; ++k) {
    const int32_t c = g.HoldCorp(k, entity);
    if (!IsCorp(c) || g.HoldShares(k, entity) <= 0) continue;
    const long double proceeds = static_cast<long double>(g.HoldShares(k, entity)) * Div(g.MktValue(c), g.Shares(c));
    g.Cash(entity) += static_cast<double>(proceeds);
    g.CapGains(entity) += proceeds - g.HoldCost(k, entity);
    g.HoldCorp(k, entity) = 0;
    g.HoldShares(k, entity) = 0;
    g.HoldCost(k, entity) = 0;
  }
  return "";
}

}  // namespace tess
