// The stages of the random merger event, shared by its source files.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess::random_merger {

// The pair the event works on and what it knows about the inside tip.
struct Pair {
  int32_t mode = 0;
  int32_t B = 0;       // bidder
  int32_t T = 0;       // target
  bool launch = false; // this tick launches the tipped offer for the tipped player
  bool tipped() const { return tipped_corp > 10 && T == tipped_corp; }
  int32_t tipped_corp = 0;
};

// The announced offer to the current player, who holds the target.
void AnnounceOffer(GameState& g, Pair& p);
// The vote tick: the pending offer is re-priced and withdrawn or carried out.
void VoteTick(GameState& g, Pair& p);
// Puts the merger to the target's holders with premium P, then tells the
// aftermath.
void Execute(GameState& g, Pair& p, int32_t P);

}  // namespace tess::random_merger
