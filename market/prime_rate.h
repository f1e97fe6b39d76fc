// Prime-rate policy: one policy step of the central bank.
#pragma once

#include "shell/game_state.h"

namespace tess {

// The bottom of the band the policy step keeps the economy's factor in; the
// market level's band brings a market level far below it back to it too.
inline constexpr float kEconomyBandBottom = 0.5f;

// Moves the policy rate FedRate and lets PrimeTarget follow it (only on an
// even Seed), revises the industry growth targets (the opening rules while
// a new game is generated, GameLoaded 0), may decide on easing in a deep
// recession, and keeps EconFactor in its band. PrimeRate is left to the
// rate step of the events.
void ChangePrime(GameState& g);

}  // namespace tess
