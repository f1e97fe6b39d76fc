// FORM1, the trading desk: the main window of the multi-screen edition. Its
// controls carry the ids of shell/main_ids.h, through which the game writes
// to them.
#pragma once

#include "platform/ui.h"
#include "shell/game_state.h"
#include "shell/main_ids.h"
#include "shell/play/menu_state.h"

namespace tess {

// Builds the main window with its menus and controls, shows it modally and
// returns once it has been closed.
void ShowMainWindow(GameState& g, platform::FormHandle parent);

// The main window's callback: icon, F1, the close box and the menu items.
bool MainWindowProc(GameState& g, platform::FormHandle form, const platform::Event& e);

}  // namespace tess
