// Least version until player trading is built. It reads the option ledger
// and the holdings as they stand; it runs on every price move of a
// corporation, so it does not record its calls.
#include <algorithm>

#include "market/holdings.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

// The player (1..10) holding the first option record on the company, or 0.
int32_t OptionHolder(GameState& g, int32_t company) {
  const long last = std::min<long>(kLedgerSize, static_cast<long>(text::Val(g.OptionLedger(0))) + 50);
  for (long r = 1; r <= last; ++r) {
    const std::string& rec = g.OptionLedger(r);
    if (rec.empty() || text::Val(text::ParseField(rec, "|", 1)) != company) continue;
    const int32_t holder = text::CInt(text::Val(text::ParseField(rec, "|", 3)));
    if (holder <= kMaxPlayers) return holder;
  }
  return 0;
}

}  // namespace

int32_t PlayerWithStake(GameState& g, int32_t company) {
  if (const int32_t h = OptionHolder(g, company); h != 0) return -h;
  for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p)
    if (g.ST(p) == 1 && HoldingSlot(g, p, company) != 0) return p;
  return 0;
}

}  // namespace tess
