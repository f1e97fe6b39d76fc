// Projected earnings: what a bank, insurer or company will report as net
// earnings when its next quarterly turn comes.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Projects N's net earnings for its next turn into ProjEarn(N) and returns
// them; plans PendingCharge(N), the charge (or, negative, the reserve
// release) that smooths reported earnings, and may add to an insurer's
// ContingencyReserve. Within 12 ticks before N's turn the stored projection
// is returned unchanged. 0 for N below 11, an inactive entity or a fund.
// Leaves the valuation and control cells as its last calls set them and
// PassVal1..PassVal3 at 0.
double EquityEarnings(GameState& g, int32_t N);

// 1 when R's turn comes between the cursor COCNT and N's turn, so that R's
// results of this quarter are in before N reports; else 0.
int32_t InclErn(GameState& g, int32_t N, int32_t R);

// The number of interest points (ticks 290, 580, ... of COCNT) the cursor
// passes before it reaches N, counting the wrap at the quarter's end.
int32_t IntCalcs(GameState& g, int32_t N);

}  // namespace tess
