#include "trading/player_stake.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "market/holdings.h"
#include "market/valuation.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/options.h"

namespace tess {
namespace {

int32_t LastPlayer(GameState& g) { return std::min(g.NumPlayers, kMaxPlayers); }

// The shares of c that player p holds long; 0 for a short or no position.
int64_t LongShares(GameState& g, int32_t p, int32_t c) {
  const int32_t k = HoldingSlot(g, p, c);
  return k > 0 ? g.HoldShares(k, p) : 0;
}

// The player (1..10) holding the first option record on the company, or 0.
// Deletions leave holes until the next compaction, so the records are found
// over the whole ledger: after a takeover has freed many low entries, the
// stated count plus a margin would stop short of records still held.
int32_t OptionHolder(GameState& g, int32_t company) {
  for (const long r : OptionRecordsOn(g, company)) {
    const std::string& rec = std::as_const(g.OptionLedger)(r);
    const int32_t holder = text::CInt(text::Val(text::ParseField(rec, "|", 3)));
    if (holder <= kMaxPlayers) return holder;
  }
  return 0;
}

}  // namespace

int64_t TradableShares(GameState& g, int32_t c) {
  auto t = static_cast<int64_t>(text::RoundHalfEven(1000000.0 * g.PublicPct * g.Shares(c)));
  // The float of a round share count reads one share too many.
  if (t > 100000 && t % 10000 == 1) --t;
  for (int32_t p = 1; p <= LastPlayer(g); ++p) t -= LongShares(g, p, c);
  return t;
}

int64_t PlayersShares(GameState& g, int32_t c, int32_t mode) {
  int64_t s = 0;
  for (int32_t p = 1; p <= LastPlayer(g); ++p) s += LongShares(g, p, c);
  if (s == 0 || mode == 2) return s;
  const double outstanding = text::RoundHalfEven(100000000.0 * g.Shares(c));
  if (outstanding == 0) return 0;  // no shares outstanding: no percentage to give
  return static_cast<int64_t>(std::ceil(100.0 * static_cast<double>(s) / outstanding));
}

int64_t CorporateRoom(GameState& g, int32_t c) { return std::max<int64_t>(0, 100 - PlayersShares(g, c, 1)); }

int32_t ShrinkRoom(GameState& g, int32_t c) {
  int64_t largest = 0;
  for (int32_t p = 1; p <= LastPlayer(g); ++p)
    if (const int32_t k = std::abs(HoldingSlot(g, p, c)); k != 0)
      largest = std::max<int64_t>(largest, std::llabs(g.HoldShares(k, p)));
  if (largest == 0) return 100;
  const double whole = 100000000.0 * g.Shares(c);
  if (!(whole > 0)) return 0;
  return static_cast<int32_t>(std::max(0.0, 99 - std::floor(100.0 * static_cast<double>(largest) / whole)));
}

int32_t PlayerWithStake(GameState& g, int32_t company) {
  if (const int32_t h = OptionHolder(g, company); h != 0) return -h;
  for (int32_t p = 1; p <= LastPlayer(g); ++p)
    if (g.ST(p) == 1 && HoldingSlot(g, p, company) != 0) return p;
  return 0;
}

int32_t RichestPlayerIn(GameState& g, int32_t mode) {
  double best = 0;
  int32_t richest = 0;
  for (int32_t p = 1; p <= LastPlayer(g); ++p) {
    if (g.PlayerStatus(p) == "...OUT...") continue;
    if (mode == 0 && g.CheatMark(p) > 5) continue;
    CorpInfoItems(g, p);
    if (g.NetWorth > best) {
      best = g.NetWorth;
      richest = p;
    }
  }
  g.PassVal1 = best;
  return richest;
}

}  // namespace tess
