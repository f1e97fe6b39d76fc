// Least version until player trading is built: only the going-private
// settlement, at the company's current price, without capital-gains books.
#include <cstdlib>
#include <string>

#include "market/holdings.h"
#include "shell/headlines.h"
#include "trading/computer_players.h"

namespace tess {
namespace {

// Frees slot k of player r and takes it off the count in element 0, which is not lowered past 0.
// The share number is cleared here, so callers must read it first.
void EmptySlot(GameState& g, int32_t r, int32_t k) {
  g.HoldCorp(k, r) = 0;
  g.HoldShares(k, r) = 0;
  g.HoldCost(k, r) = 0;
  if (g.HoldCorp(0, r) > 0) --g.HoldCorp(0, r);
}

}  // namespace

int32_t AutoStockSale(GameState& g, int32_t player, int32_t company, int64_t shares) {
  RecordCall(g, "AutoStockSale", player, company, shares);
  if (player != 0 || shares != 0) return 0;
  // A company without shares is priced at 0, which avoids a division by zero.
  const double price = g.Shares(company) == 0 ? 0 : g.MktValue(company) / g.Shares(company);
  int32_t cashed_out = 0;
  std::string cashed_headline;
  for (int32_t r = 1; r <= g.NumPlayers && r <= kMaxPlayers; ++r) {
    const int32_t slot = HoldingSlot(g, r, company);
    if (slot == 0) continue;
    const int32_t k = std::abs(slot);
    const auto amount = static_cast<double>(g.HoldShares(k, r));
    if (slot < 0) {
      // A short position is stored as negative shares, so the sum lowers the cash: -100 shares at
      // 20 take 2,000.
      g.Cash(r) += amount * price;  // buying back costs the short seller
      EmptySlot(g, r, k);
      g.Headline = g.Sym(r) + " forced to cover short position, as " + g.Sym(company) +
                   " is no longer public";
      AddNews(g, r, company);
      continue;
    }
    g.Cash(r) += amount * price - 10.0 * g.ExchRate;
    EmptySlot(g, r, k);
    cashed_out = r;
    // Held back until the loop ends, because covering headlines overwrite Headline. With several
    // long holders, the last one is reported.
    cashed_headline = g.CorpName(r) + " stock cashed out, as " + g.Sym(company) + " goes private";
  }
  if (cashed_out != 0) {
    g.Headline = cashed_headline;
    AddNews(g, cashed_out, 0);
  }
  return 0;
}

}  // namespace tess
