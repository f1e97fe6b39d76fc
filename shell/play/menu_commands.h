// The commands behind the main window's Game Options, Settings and Help
// menus and the File menu's Exit.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"
#include "shell/help.h"
#include "shell/play/menu_state.h"

namespace tess {

// While a game runs, asks whether the player wants to quit; a No leaves the
// game running with the ticker stopped. True when the program is to end:
// the answer was Yes, or no game is running.
bool ConfirmQuit(GameState& g);
// Ends every window of the program but the main window, whatever loop runs
// it, without asking the windows.
void CloseOtherWindows(GameState& g);
void ExitGame(GameState& g);
void ShowHighScore(GameState& g);
void RunTailorix(GameState& g);
void SwitchEdition(GameState& g);
void OpenUpdatesPage(GameState& g);
void SetTickerSpeed(GameState& g);
void ReselectCurrency(GameState& g);
// The Settings item's caption for the currency `code` in the edition
// running: the single-screen edition says "Regional" for the euro, else
// "National".
std::string CurrencyItemText(const GameState& g, const std::string& code);
void ToggleChartSize(GameState& g);
void ClearChartHistory(GameState& g);
void ShowAbout(GameState& g, int32_t mode);
void StockChartCmd(GameState& g, int32_t& entity);
void MenuNoOp(GameState& g);

}  // namespace tess
