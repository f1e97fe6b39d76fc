// The names and tickers the fund set-up gives the funds it opens or renames.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// The four-letter ticker of a cryptocurrency trust (1579 or 1580).
std::string TrustTicker(int32_t trust);

// Gives the fund the ticker unless an entity 11..1600 already trades under
// it; then the fund keeps its symbol.
void TakeTicker(GameState& g, int32_t fund, const std::string& ticker);

}  // namespace tess
