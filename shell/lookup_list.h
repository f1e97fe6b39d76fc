// The alphabetical look-up list of companies (FORM7).
#pragma once

#include "shell/game_state.h"
#include "platform/ui.h"

namespace tess {

// Shows the list of active companies; the choice comes back in DlgResult,
// InputText, PendingPick and SymText.
void ShowCompanyLookup(GameState& g, platform::FormHandle parent);

}  // namespace tess
