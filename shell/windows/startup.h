// Start-up of the multi-screen edition.
#pragma once

#include "shell/game_state.h"
#include "shell/play/startup.h"

namespace tess {

// The multi-screen edition's entry routine: the shared start-up with the
// main window, handing over to the single-screen edition when the settings
// prefer it.
void ProgramMain(GameState& g);

}  // namespace tess
