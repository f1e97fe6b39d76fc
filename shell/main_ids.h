// The ids of the main window's controls and menu items.
//
// The game's routines write to the main window through these ids: the ticker
// line, the date, the selected stock's lines, the news list, the File and
// Settings menus. Whichever edition runs makes its main window the state's
// hForm1 and gives these ids to the controls and menu items that show those
// things, so the game's routines never include a window of either edition.
#pragma once

namespace tess {

// What uses up the turn's transactions, as the transactions label's tooltip
// tells it in both editions.
inline constexpr const char* kTransactionsTip =
    "Five a turn: each completed trade uses one, and so does the passing time, "
    "twice in mid-quarter and once at each quarter's close";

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

}  // namespace tess
