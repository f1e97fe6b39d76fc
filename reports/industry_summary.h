// The financial summary of one industry: every active company side by side
// (price to net worth, credit rating, P/E, return on equity, dividend yield
// and the analysts' rating), ranked from best to worst.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Shows the summary of `industry` in the report window, the companies ranked
// by return on equity; funds (71) by their twelve-month performance, or by
// dividend yield in the game's first year. Values every company with a
// damped price move on the way. Industry 0 only tells the player to select
// one. With PickWhat "ChangeCorp" each line links to its company.
void IndSummary(GameState& g, int32_t industry);

}  // namespace tess
