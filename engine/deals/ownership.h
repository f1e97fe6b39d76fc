// Keeping the ownership tables consistent after a corporate action changed
// stakes or share counts.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Recomputes control of an active corporation c, up the chain of its
// largest holders and down two levels of the companies it holds.
void UpdateControl(GameState& g, int32_t c);

// Nudges the largest corporate stake in c one point at a time until the
// corporate stakes add up to no more than what the players' long shares
// leave of the company (mode 0) or to exactly that (any other mode): 100 %
// less their percentage, rounded up. At most 100 passes.
void BalanceOwnership(GameState& g, int32_t c, int32_t mode);

// Rescales c's reported results after its size changed by q percent
// (-99..99, not 0): the earnings history, projected earnings, the last net
// worth and the first five fields of its quarterly summary.
void Restate(GameState& g, int32_t c, int32_t q);

}  // namespace tess
