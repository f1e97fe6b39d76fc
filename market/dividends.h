// Dividend policy: the dividend yield of a stock and the quarterly decision
// of a bank, insurer or company to raise, keep or cut its dividend.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The yearly dividend yield of N's stock, in percent. A fund yields four
// times its quarterly distribution (field 12 of CorpSummary). A company whose
// yield comes out at 100 % or more, or negative, has its DV set to 0. 0 for
// players, inactive entities and a market value of 0 or less.
double DivYield(GameState& g, int32_t N);

// Decides N's dividend per share DV from the quarter's earnings E and its
// net worth NW, leaves the share price in SharePrice and posts a headline
// when N is the selected or the previously selected company. Returns 1 when
// DV rose by more than 5 %, -1 when it fell by more than 5 %, else 0. The
// fourth argument is not read.
int32_t DivPolicy(GameState& g, int32_t N, double E, double NW, int32_t spare = 0);

}  // namespace tess
