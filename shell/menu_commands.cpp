#include "shell/menu_commands.h"

namespace tess {

// Placeholders until the menu commands are built; Exit and Help already do
// their least part so the window can be left and the help reached.
void ExitGame(GameState& g) { g.ui().Close(g.hForm1); }
void ShowHighScore(GameState& g) { (void)g; }
void RunTailorix(GameState& g) { (void)g; }
void SwitchEdition(GameState& g) { (void)g; }
void OpenUpdatesPage(GameState& g) { (void)g; }
void SetTickerSpeed(GameState& g) { (void)g; }
void ReselectCurrency(GameState& g) { (void)g; }
void ToggleSuppressPopups(GameState& g) { (void)g; }
void ToggleSuppressEarnings(GameState& g) { (void)g; }
void ToggleSuppressCashFlow(GameState& g) { (void)g; }
void ToggleAutoSave(GameState& g) { (void)g; }
void ToggleExerciseOptions(GameState& g) { (void)g; }
void ToggleAutoSweep(GameState& g) { (void)g; }
void ToggleAutoAdd(GameState& g) { (void)g; }
void ToggleChartSize(GameState& g) { (void)g; }
void ClearChartHistory(GameState& g) { (void)g; }
void ShowHelp(GameState& g) { g.plat->StartProgram("ORVOHELP.EXE", {g.PathSpec}, false); }
void ShowAbout(GameState& g, int32_t mode) { (void)g; (void)mode; }
void StockChartCmd(GameState& g, int32_t& entity) { (void)g; (void)entity; }
void OpenDocument(GameState& g, const std::string& target) { (void)g; (void)target; }
void MenuNoOp(GameState& g) { (void)g; }

}  // namespace tess
