// The commands behind the main window's Game Options, Settings and Help
// menus and the File menu's Exit.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"
#include "shell/help.h"
#include "shell/play/menu_state.h"

namespace tess {

void ExitGame(GameState& g);
void ShowHighScore(GameState& g);
void RunTailorix(GameState& g);
void SwitchEdition(GameState& g);
void OpenUpdatesPage(GameState& g);
void SetTickerSpeed(GameState& g);
void ReselectCurrency(GameState& g);
void ToggleChartSize(GameState& g);
void ClearChartHistory(GameState& g);
void ShowAbout(GameState& g, int32_t mode);
void StockChartCmd(GameState& g, int32_t& entity);
void MenuNoOp(GameState& g);

}  // namespace tess
