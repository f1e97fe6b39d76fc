// Least version until the credit draw is built: the credit line is drawn as
// it will be, and the call is noted.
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

}  // namespace tess
