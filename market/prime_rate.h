// Prime-rate policy.
#pragma once

#include "core/game_state.h"

namespace tess {

// The prime-rate step of the yearly economy steps of a tick.
void ChangePrime(GameState& g);

}  // namespace tess
