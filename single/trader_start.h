// Start-up of the single-screen edition.
#pragma once

#include "shell/game_state.h"

namespace tess {

// The program's entry routine: the start-up both editions share, under this
// edition's program name, with the desk window as the main window and the
// desk's routines installed. It never hands over to the other edition.
void TraderMain(GameState& g);

// Marks the state as the single-screen edition's and installs the desk's
// routines into it.
void PrepareSingleScreen(GameState& g);

}  // namespace tess
