// Least versions until short selling is built. The query tallies the negative
// holdings as they stand (no marking to market, no forced covering); the
// orders only record their calls.
#include <cmath>
#include <string>

#include "core/table.h"
#include "market/market_tables.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

int32_t QueryCode(int32_t company, int32_t player) {
  const bool by_company = company >= kFirstCorp;
  const bool by_player = player > 0;
  if (by_company && by_player) return 4;
  if (by_company) return 2;
  if (by_player) return 3;
  return 0;
}

bool IsShort(GameState& g, int32_t holder, int32_t company) {
  for (int32_t s = 1; s <= kHoldSlots; ++s) {
    if (g.HoldCorp(s, holder) == 0 || g.HoldShares(s, holder) >= 0) continue;
    if (company < kFirstCorp || g.HoldCorp(s, holder) == company) return true;
  }
  return false;
}

}  // namespace

int32_t GetShortData(GameState& g, int32_t company, int32_t player) {
  const int32_t code = QueryCode(company, player);
  const int32_t first = player > 0 ? player : 1;
  const int32_t last = player > 0 ? player : g.NumPlayers;
  for (int32_t p = first; p <= last && p <= kMaxPlayers; ++p)
    if (IsShort(g, p, company)) return code == 0 ? 1 : code;
  return -code;
}

void FrontSellShort(GameState& g) { g.LeastCalls.push_back("FrontSellShort"); }

void FrontShortCover(GameState& g) { g.LeastCalls.push_back("FrontShortCover"); }

void ShortDividends(GameState& g, double amount, int32_t company) {
  g.LeastCalls.push_back("ShortDividends " + std::to_string(std::llround(amount)) + " " +
                         std::to_string(company));
}

}  // namespace tess
