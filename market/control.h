// Control of companies: who decides for an entity, and the breaking of
// circular control.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Recomputes the controller of N into Owner(N) and the result cells
// Controller, WhollyOwner, TaxParent, LargestHolder, PublicPct, CtrlCount and
// OutsidePct, with the consequences of a change (subsidiaries follow, a
// company gone private is settled, a fund may lose its tax exemption).
void CorpControl(GameState& g, int32_t N);

// Breaks circular control around N by one forced sale, when there is any.
void CircControl(GameState& g, int32_t N);

}  // namespace tess
