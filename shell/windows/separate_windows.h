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

namespace tess {

void ShowResearchMenu(GameState& g, platform::FormHandle parent);
void ShowTradingMenu(GameState& g, platform::FormHandle parent);
void ShowMiscMenu(GameState& g, platform::FormHandle parent);
void ShowMyAccount(GameState& g, platform::FormHandle parent);
void ShowWatchList(GameState& g, platform::FormHandle parent);
void ShowMarketPrices(GameState& g, platform::FormHandle parent);

// Opens the company information submenu for the selected company (or the
// last one when none is selected), from the research window or the main
// window.
void CompanyInfoBtn(GameState& g);

// Rewrites the five company captions of the research window after the
// selected company changed.
void RefreshMenuCaptions(GameState& g);

// The account window's futures entry: lists the player's futures and, while
// the game runs, closes out the position picked.
void MyFuturesBtn(GameState& g);
// Closes out the player's futures position in FuturesLedger record n: the
// record's commodity (its first field) becomes CommodSel, and a short
// position is bought back, a long one sold. A record beyond the ledger's
// count or of another holder is left alone.
void CloseOutFutures(GameState& g, int32_t n);


// The captions of the trading window's stock and options labels for the
// selected company and the current player's position in it.
std::string BuyCaption(GameState& g);
std::string SellCaption(GameState& g);
std::string OptionsCaption(GameState& g);

// Why the current player may not open the options desk; empty when the
// player may.
std::string OptionsRefusal(GameState& g);

}  // namespace tess
