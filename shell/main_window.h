// FORM1, the trading desk: the main window of the multi-screen edition.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "platform/ui.h"

namespace tess {

// Control ids of the main window that other parts of the game write to.
enum MainControl : int {
  kGoButton = 1,
  kNetWorthTitle = 134,
  kTransactionsLabel = 112,
  kNextReportLabel = 120,
  kTickerLine = 123,
  kPlayerLabel = 140,
  kDateLabel = 141,
  kSymbolTitle = 142,
  kChangeButton = 168,
  kStockLabel = 169,
  kStockChartButton = 170,
  kSelectLastButton = 173,
  kPriceLabel = 176,
  kSymbolBox = 202,
  kNewsList = 205,
  kNetWorthFigure = 218,
  kEndTurnButton = 244,
  kTickerButton = 249,
  kMyChartButton = 1040,
};

// Builds the main window with its menus and controls, shows it modally and
// returns once it has been closed.
void ShowMainWindow(GameState& g, platform::FormHandle parent);

// The main window's callback: icon, F1, the close box and the menu items.
bool MainWindowProc(GameState& g, platform::FormHandle form, const platform::Event& e);

// Brings the File and Settings items in step with whether a game is loaded.
void SetFileMenuState(GameState& g);
// Greys what a finished game cannot do.
void SetGameOverMenus(GameState& g);
// Offers `entity` on the "Select Last" button (entities above 10 only).
void SelectLastLabel(GameState& g, int32_t entity);
// Copies the current human player's own settings into the global ones and
// into the Settings menu.
void OptionsMenuLabels(GameState& g);

// The stock label's text for the selected company's name.
std::string StockLabelText(const std::string& selected_name);

}  // namespace tess
