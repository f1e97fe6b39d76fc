#include "reports/cover_overdraft.h"

#include <cmath>

namespace tess {

void CoverOverdraft(GameState& g, int32_t entity, double cushion) {
  const double deficit = -g.Cash(entity);
  if (deficit <= 0 || g.CreditAvail <= deficit) return;
  const double raised = (1 + cushion) * deficit;
  const double amount = g.CreditAvail > raised ? raised : deficit;
  g.Cash(entity) += amount;
  g.Cash(g.CurLender) -= amount;
  g.Loan(entity) += amount;
}

}  // namespace tess
