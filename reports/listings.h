// The listings of who holds a corporation's stock and of what an entity
// holds, each shown in the report window.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The corporate stockholder records of `entity`: every corporation holding
// its stock, the public's part, its controller and the players' shares.
// Mode 1 lists short holdings too, mode 0 leaves them out.
void DispShareList(GameState& g, int32_t entity, int32_t mode);

// The stock and bond holdings of `entity`. The report mode comes in
// PassVal1 (cleared on entry): 0 stocks and bonds, 1 stocks only, 2 bonds
// only, 3 both with a grand total; negated, the listing shows the tax basis
// in place of the analysts' rating and the yield.
void Portfolio(GameState& g, int32_t entity);

}  // namespace tess
