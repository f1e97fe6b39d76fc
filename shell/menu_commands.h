// The commands behind the main window's Game Options, Settings and Help
// menus and the File menu's Exit.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

void ExitGame(GameState& g);
void ShowHighScore(GameState& g);
void RunTailorix(GameState& g);
void SwitchEdition(GameState& g);
void OpenUpdatesPage(GameState& g);
void SetTickerSpeed(GameState& g);
void ReselectCurrency(GameState& g);
void ToggleSuppressPopups(GameState& g);
void ToggleSuppressEarnings(GameState& g);
void ToggleSuppressCashFlow(GameState& g);
void ToggleAutoSave(GameState& g);
void ToggleExerciseOptions(GameState& g);
void ToggleAutoSweep(GameState& g);
void ToggleAutoAdd(GameState& g);
void ToggleChartSize(GameState& g);
void ClearChartHistory(GameState& g);
// Starts the help viewer on its contents without waiting.
void ShowHelp(GameState& g);
void ShowAbout(GameState& g, int32_t mode);
void StockChartCmd(GameState& g, int32_t& entity);
void OpenDocument(GameState& g, const std::string& target);
void MenuNoOp(GameState& g);

}  // namespace tess
