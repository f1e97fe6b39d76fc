/*
 * Charges a deficit to an asset account: cash -30 and assets 100 become 0 and 70.
 */
#include "reports/absorb_overdraft.h"

#include "core/entity_ranges.h"

namespace tess {

void AbsorbOverdraft(GameState& g, int32_t entity, double& assets) {
  if (entity <= kLastInsurer || g.Cash(entity) >= 0 || -g.Cash(entity) >= assets) return;
  assets += g.Cash(entity);
  g.Cash(entity) = 0;
}

}  // namespace tess
