// The desk window: the single-screen edition's one main window, holding the
// selected company, the balance sheet, the trading, research and account
// controls, the market figures, the watch list, the news list and the ticker
// line. Its controls carry the ids of shell/main_ids.h and single/desk_ids.h.
#pragma once

#include "platform/ui.h"
#include "shell/game_state.h"

namespace tess {

// Builds the desk window with its menus and controls, shows it modally and
// returns once it has been closed. When the window cannot be made the error
// is reported and NoGame becomes "Y", so the program ends.
void ShowDeskWindow(GameState& g, platform::FormHandle owner);

// The desk window's callback: icon, F1, the close box, the menu items and
// the controls' clicks.
bool DeskWindowProc(GameState& g, platform::FormHandle form, const platform::Event& e);

// Hands a control notification of the desk to its handler; false when no
// control of the desk takes it.
bool DeskCommand(GameState& g, const platform::Event& e);

}  // namespace tess
