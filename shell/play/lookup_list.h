// The alphabetical look-up list of companies (FORM7).
#pragma once

#include "platform/ui_handles.h"
#include "shell/game_state.h"

namespace tess {

// Shows the list of active companies; the choice comes back in DlgResult,
// InputText, PendingPick and SymText.
void ShowCompanyLookup(GameState& g, platform::FormHandle parent);

}  // namespace tess
