// The corporate bond desk's order routine and the public float of a
// company's bonds, as the stock order desk asks for them.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Bonds of 1,000 face of company c that players may still buy (0 or less
// when none). Reads BondFaceTotal, so CorpInfoItems(c) must have run just
// before.
int64_t TradableBonds(GameState& g, int32_t c);

// The current player's order for bonds of Selected: mode 1 buy, 2 sell.
void FrontTradeBonds(GameState& g, int32_t mode);

}  // namespace tess
