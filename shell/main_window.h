// FORM1, the trading desk: the main window of the multi-screen edition.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "shell/game_state.h"
#include "platform/ui.h"

namespace tess {

// The ids of the main window's controls and menu items, all in one list.
enum MainWindowId : int {
  // Controls.
  kGoButton = 1,
  kSelectedFrame = 111,
  kTransactionsLabel = 112,
  kLogo = 119,
  kNextReportLabel = 120,
  kTickerLine = 123,
  kNetWorthTitle = 134,
  kPlayerLabel = 140,
  kDateLabel = 141,
  kSymbolTitle = 142,
  kChangeButton = 168,
  kStockLabel = 169,
  kStockChartButton = 170,
  kSelectLastButton = 173,
  kPriceLabel = 176,
  kHeadlineBanner = 191,
  kSymbolBox = 202,
  kNewsList = 205,
  kNetWorthFigure = 218,
  kEndTurnButton = 244,
  kTickerButton = 249,
  kMyChartButton = 1040,
  kCorpInfoButton = 1045,
  kMiscMenuButton = 1050,
  kMyFinInfoButton = 1055,
  kResearchMenuButton = 1060,
  kTradeMenuButton = 1065,
  // Items of the File menu.
  kMenuNewGame = 605,
  kMenuOpenGame = 610,
  kMenuSaveGame = 615,
  kMenuSaveGameAs = 620,
  kMenuExit = 630,
  // Items of the Game Options menu.
  kMenuHighScore = 653,
  kMenuTailorix = 655,
  kMenuSingleScreen = 657,
  kMenuUpdates = 660,
  // Items of the Settings menu.
  kMenuTickerSpeed = 650,
  kMenuCurrency = 651,
  kMenuSuppressCashFlow = 664,
  kMenuSuppressPopups = 665,
  kMenuSuppressEarnings = 667,
  kMenuAutoSave = 668,
  kMenuExerciseOptions = 669,
  kMenuAutoSweep = 670,
  kMenuChartSize = 671,
  kMenuClearChartHistory = 672,
  kMenuAutoAdd = 673,
  // Items of the Help menu.
  kMenuHelp = 676,
  kMenuAbout = 680,
};

// A Settings menu item that shows an on/off setting of the game, of which
// every human player keeps an own copy.
struct SettingItem {
  int id;
  const char* stem;  // the label before "On"/"Off" or "Yes"/"No"
  bool yes_no;
  int32_t ProgramTables::*setting;
  Table<int32_t> ShellTables::*own;
};
// The seven of them. The window builder, the copy of a player's own settings
// and the toggles all take their labels from this one table.
std::span<const SettingItem> SettingItems();
// The entry of the table for a menu item id; it must be one of the seven.
const SettingItem& SettingItemFor(int id);
// The label for the setting's value (1 on, anything else off):
// "Suppress P&opups: On", "E&xercise Options? No".
std::string SettingItemText(const SettingItem& item, int32_t value);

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
