// The multi-screen edition's separate menu windows opened from the main
// window's buttons.
#pragma once

#include "core/game_state.h"
#include "platform/ui.h"

namespace tess {

void ShowTradingMenu(GameState& g, platform::FormHandle parent);
void ShowResearchMenu(GameState& g, platform::FormHandle parent);
void ShowMiscMenu(GameState& g, platform::FormHandle parent);
void ShowMyAccount(GameState& g, platform::FormHandle parent);
// Opens the company information submenu for the selected company.
void CompanyInfoBtn(GameState& g);

}  // namespace tess
