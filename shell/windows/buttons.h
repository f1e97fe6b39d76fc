// The callbacks of the multi-screen main window's clickable controls: the
// handlers both editions share, and the buttons that open this edition's
// separate windows.
#pragma once

#include "platform/ui.h"
#include "shell/game_state.h"
#include "shell/play/shared_buttons.h"
#include "shell/windows/main_window.h"

namespace tess {

// Hands a control notification of the main window to its callback; false
// when no callback of this file takes it.
bool MainButtonCommand(GameState& g, const platform::Event& e);

void TradeMenuBtn(GameState& g);
void ResearchMenuBtn(GameState& g);
void MyFinInfoBtn(GameState& g);
void MiscMenuBtn(GameState& g);

}  // namespace tess
