// Exchange-traded funds added by later versions of the game.
#pragma once

#include "core/game_state.h"

namespace tess {

// In a game saved before the cryptocurrency trusts existed (neither 1579 nor
// 1580 in use), opens the trusts and the newer funds 1581..1585.
void ETFUpgrade(GameState& g);

}  // namespace tess
