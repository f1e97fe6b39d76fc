/*
 * Covers negative cash with a bank loan, moving the same amount through the borrower's cash, the
 * lender's cash and the loan balance.
 */
#include "reports/cover_overdraft.h"

#include <cmath>

namespace tess {

void CoverOverdraft(GameState& g, int32_t entity, double leaveShare) {
  const double deficit = -static_cast<double>(g.Cash(entity));
  if (deficit <= 0 || g.CreditAvail <= deficit) return;
  double amount = deficit;
  // For a deficit of 100 and a share of 0.2, credit of 130 lends 120 and leaves 20 in cash; credit
  // of 115 lends just 100.
  if (leaveShare > 0 && g.CreditAvail > (1 + leaveShare) * deficit) amount = (1 + leaveShare) * deficit;
  g.Cash(entity) += amount;
  g.Cash(g.CurLender) -= amount;
  g.Loan(entity) += amount;
}

}  // namespace tess
