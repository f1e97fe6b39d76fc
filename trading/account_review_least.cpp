// Least versions until the account review and the investigations are built:
// both record their calls; the review knocks out a player who is broke (cash
// negative, net worth 0 or less), without the margin calls and forced sales
// that would come first, nor the news of it.
#include <string>

#include "market/market_tables.h"
#include "market/valuation.h"
#include "trading/account_review.h"

namespace tess {
namespace {

constexpr const char* kOutStatus = "...OUT...";

void KnockOut(GameState& g, int32_t p) {
  g.PlayerStatus(p) = kOutStatus;
  if (p == g.PLAYER) {
    g.CurPlayerName = kOutStatus;
    g.TurnTrades = 7;
  }
  g.Cash(p) = g.PL(p) = 0;
  g.XORD(p) = 0;
  g.ST(p) = 2;
  g.CorpSummary(p) = "BKRUP";
  g.TurnAtScreen = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    g.HoldCorp(k, p) = 0;
    g.HoldShares(k, p) = 0;
  }
  g.ShortMargin(p) = 0;
}

}  // namespace

void PlayerAccountReview(GameState& g, int32_t player, int32_t mode) {
  RecordCall(g, "PlayerAccountReview", player, mode);
  Trap(g, "PlayerAccountReview", [&] {
    if (player < 1 || player > g.NumPlayers || g.PlayerStatus(player) == kOutStatus) return;
    if (g.Cash(player) >= 0) return;
    CorpInfoItems(g, player);
    if (g.NetWorth <= 0) KnockOut(g, player);
  });
}

void InsiderQuarterStep(GameState& g) { RecordCall(g, "InsiderQuarterStep"); }

}  // namespace tess
