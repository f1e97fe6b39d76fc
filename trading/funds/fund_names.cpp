#include "trading/funds/fund_names.h"

#include "core/entity_ranges.h"
#include "setup/world_symbols.h"

namespace tess {

// The tickers the company-name file gives the trusts' slots.
std::string TrustTicker(int32_t trust) {
  return std::string(trust == kBitcoinTrust ? kBitcoinTrustSymbol : kEthereumTrustSymbol);
}

void TakeTicker(GameState& g, int32_t fund, const std::string& ticker) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n)
    if (n != fund && g.Sym(n) == ticker) return;
  g.Sym(fund) = ticker;
}

}  // namespace tess
