// The multi-screen edition's separate windows: the research, trading and
// miscellaneous menus and My Account, opened from the main window's buttons
// (only one of them at a time, the main window hidden meanwhile), and the
// watch list and market prices, opened from the miscellaneous menu beside
// the main window. Each runs until it is destroyed while every other window
// of the program stays usable.
#pragma once

#include <string>

#include "platform/ui_handles.h"
#include "shell/game_state.h"
#include "shell/play/shared_buttons.h"
#include "shell/play/options_refusal.h"

namespace tess {

void ShowResearchMenu(GameState& g, platform::FormHandle parent);
void ShowTradingMenu(GameState& g, platform::FormHandle parent);
void ShowMiscMenu(GameState& g, platform::FormHandle parent);
void ShowMyAccount(GameState& g, platform::FormHandle parent);
void ShowWatchList(GameState& g, platform::FormHandle parent);
void ShowMarketPrices(GameState& g, platform::FormHandle parent);

// Opens the company information submenu from the research window or the
// main window; the research window's captions follow a new selection.
void ResearchCompanyInfoBtn(GameState& g);

// Rewrites the five company captions of the research window after the
// selected company changed.
void RefreshMenuCaptions(GameState& g);



// The captions of the trading window's stock and options labels for the
// selected company and the current player's position in it.
std::string BuyCaption(GameState& g);
std::string SellCaption(GameState& g);
std::string OptionsCaption(GameState& g);


}  // namespace tess
