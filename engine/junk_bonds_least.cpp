// Least versions until the corporate bond trades are built: bonds of 1,000
// face change hands at the bond price, a purchase at 1% above it with a
// commission of 50, without accrued interest.
#include "engine/junk_bonds.h"

#include "market/holdings.h"

namespace tess {

void BuyJunk(GameState& g, int32_t buyer, int32_t company) {
  const auto count = static_cast<int64_t>(g.PassVal1);
  RecordCall(g, "BuyJunk", buyer, company, count, g.PassVal2);
  g.PassVal1 = g.PassVal2 = 0;
  const int32_t k = FindBondSlot(g, buyer, company);
  if (k == 0 || count <= 0) return;
  const double cost = 10.1 * g.BondPrice(company).ToDouble() * static_cast<double>(count) + 50;
  g.Cash(buyer) -= cost;
  if (g.Cash(buyer) < 0) {
    g.Loan(buyer) -= g.Cash(buyer);
    g.Cash(buyer) = 0;
  }
  if (g.BondHoldIssuer(k, buyer) != company) {
    g.BondHoldIssuer(k, buyer) = company;
    if (k > g.BondHoldIssuer(0, buyer)) g.BondHoldIssuer(0, buyer) = k;
  }
  g.BondHoldFace(k, buyer) += count;
  g.BondHoldCost(k, buyer) += cost;
}

void SellJunk(GameState& g, int32_t holder, int32_t company) {
  const auto face = static_cast<int64_t>(g.PassVal1);
  RecordCall(g, "SellJunk", holder, company, face);
  g.PassVal1 = 0;
  const int32_t k = FindBondSlot(g, holder, company);
  if (k == 0 || g.BondHoldIssuer(k, holder) != company) return;
  const int64_t sold = face < g.BondHoldFace(k, holder) ? face : g.BondHoldFace(k, holder);
  g.Cash(holder) += 10.0 * g.BondPrice(company).ToDouble() * static_cast<double>(sold);
  g.BondHoldCost(k, holder) = g.BondHoldCost(k, holder) * (g.BondHoldFace(k, holder) - sold) / g.BondHoldFace(k, holder);
  g.BondHoldFace(k, holder) -= sold;
  if (g.BondHoldFace(k, holder) == 0) g.BondHoldIssuer(k, holder) = 0;
}

}  // namespace tess
