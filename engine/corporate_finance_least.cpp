// Least versions until corporate taxes and cash-flow projections are built:
// no levies are charged, and with no projection the outlook is a flat flow
// (code 2), which leaves a stock's value alone. Both run on every valuation
// of a corporation, so they do not record their calls. The income tax is a
// flat charge at the corporate rate on a positive income, without carryovers
// or consolidated returns; the consolidated parent is looked for only when
// the corporation has tax credits it could sell to it, since finding it
// means a pass over every holder.
#include <algorithm>

#include "core/industry_codes.h"
#include "engine/corporate_finance.h"
#include "market/control.h"
#include "market/market_tables.h"
#include "text/single.h"

namespace tess {

double SpecialLevy(GameState& /*g*/, int32_t /*N*/) { return 0; }

int32_t CashFlowProj(GameState& g, int32_t /*N*/, int32_t /*mode*/) {
  g.PassVal1 = 0;
  return 2;
}

void CorpTaxCalc(GameState& g, int32_t N) {
  const double income = g.PassVal1;
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  if (N < 11 || g.IndNum(N) == kFundIndustry) return;
  if (g.TaxCred(N) > 0) CorpControl(g, N);
  const double tax = 0.01_sgl * g.CorpTaxRate * std::max(income, 0.0);
  g.Cash(N) -= tax;
  g.PassVal2 = tax;
}

}  // namespace tess
