// Which records of the swap ledger a sweep has to examine. Settling
// examines every record; reckoning one entity's figure examines only the
// entity's own swaps and those that leave the ledger whoever's figure is
// reckoned (expired, or begun with a gone party). The figure is reckoned for
// every valuation, so the records are kept indexed by party and by whether
// they are due to leave, as the ledger, the date and the entities' states
// stand.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess::swaps {

// A party still in the game.
inline bool ActiveParty(const GameState& g, int32_t e) { return e >= 1 && g.ST(e) == 1; }

// Whether examining a record (its parties and dates) can change anything
// when reckoning `entity`'s figure on `today`: a swap of the entity, one
// that has expired, or one that has begun with a gone party.
template <typename Row>
bool MattersTo(const GameState& g, int32_t entity, double today, const Row& r) {
  return entity == r.long_party || entity == r.short_party || today > r.expiry ||
         (r.start <= today && (!ActiveParty(g, r.long_party) || !ActiveParty(g, r.short_party)));
}

// The first element from `from` on holding a record, past the ledger
// (kLedgerSize + 1) when none does.
long NextRecordFrom(GameState& g, long from);

// The first element from `from` on whose record reckoning `entity`'s figure
// on `today` must examine; past the ledger when none does. From the index.
long NextRecordFor(GameState& g, int32_t entity, double today, long from);

// The same answer by looking at every record from `from` on.
long NextRecordForByScan(GameState& g, int32_t entity, double today, long from);

// Whether, for every entity and today's date, the index leads a sweep
// through the same records as a look at every record; on a difference the
// index is dropped, to be made again at the next lookup. For the soak.
bool SweepIndexHolds(GameState& g);

}  // namespace tess::swaps
