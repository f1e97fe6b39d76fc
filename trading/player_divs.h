// Dividends and fund distributions paid to the players who hold a company's
// stock long.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

inline constexpr int32_t kOrdinaryDividend = 1;
inline constexpr int32_t kCapitalGainDividend = 2;
inline constexpr int32_t kReturnOfCapital = 3;

// Pays `amount` (millions, the whole distribution of `company`) to every
// player long its stock, pro rata to the shares held: an ordinary dividend
// is dividend income, a capital-gain dividend a realised gain, and a return
// of capital lowers the position's cost (below 0 the rest is a gain). The
// current player may see a headline about a payment of 10 or more.
void PlayerDivs(GameState& g, int32_t company, double amount, int32_t kind);

}  // namespace tess
