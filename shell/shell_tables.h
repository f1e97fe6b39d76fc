// The tables and cells of the game that this folder's code owns. They live in
// the one game state (core/game_state.h); each is declared here, beside the
// code that keeps it, under the one name every routine uses for it.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"
#include "platform/palette.h"
#include "platform/ui.h"
#include "shell/clock_tables.h"

namespace tess {

// A colour of the palette as red, green and blue.
using Rgb = platform::Rgb;

struct ShellTables : ClockTables {
  // ---- Start-up and shut-down ----
  std::string ProgTitle;    // caption of every message box
  std::string ExeName;      // the program file's name as the texts show it
  std::string Version;
  std::string PathSpec;     // the program folder, ending with "/"
  std::string DriveRoot;    // always empty on this platform
  std::string OSWord;       // version word of the system: "XP" or other
  std::string CmdWord;      // "INSTALL" during an installation run
  std::string RestartFlag;  // "Y" when this run restarts for a new game
  std::string NoGame;       // run flag of the main loop: "Y" ends the program
  int32_t GameLoaded = 0;   // 1 while a game is in memory

  // ---- Settings kept in cfig.klv ----
  std::string NextCurrency;  // currency code of the next new game
  std::string CurrencyCode;
  int32_t TickerSpeed = 0;
  int32_t NumPlayers = 0;
  int32_t StartMoney = 0;
  int32_t GameYears = 0;
  int32_t Difficulty = 0;
  int32_t SuppressPopupSetting = 0;
  int32_t SuppressEarnSetting = 0;
  int32_t AutoSaveSetting = 0;
  int32_t ExerciseSetting = 0;
  int32_t ChartSize = 0;         // 1 large charts, 2 small
  int32_t AutoAddSetting = 0;
  int32_t AutoSweepSetting = 0;
  int32_t NewsSetting = 0;
  int32_t SuppressCashSetting = 0;
  int32_t SingleScreenPref = 0;  // 1 = start the single-screen edition
  int32_t SingleScreen = 0;      // edition running: 1 single-screen, 0 multi-screen
  double GameStartMoney = 0;     // starting money of the game in memory
  Table<std::string> SetupName{1, 10};  // player names of the last set-up

  // ---- Main window ----
  platform::FormHandle hForm1 = 0;
  platform::FormHandle hFocus = 0;  // the window the tick burst draws into
  platform::MenuHandle hMenuBar = 0;
  platform::MenuHandle hFileMenu = 0;
  platform::MenuHandle hOptionsMenu = 0;
  platform::MenuHandle hSettingsMenu = 0;
  platform::MenuHandle hHelpMenu = 0;

  // ---- Form utilities ----
  Table<platform::StockFont> FontTable;
  Table<Rgb> ColorTable;
  // The brush of a colour number; a brush here is the palette number it paints.
  Table<int32_t> BrushTable;

  // ---- Company selection and turns ----
  int32_t PLAYER = 0;          // the player whose turn it is
  std::string CurPlayerName;   // display name of PLAYER
  int32_t Selected = 0;        // the selected company; 0 none
  std::string SelectedName;
  int32_t LastCorp = 0;        // the previously selected company
  int32_t ChartEntity = 0;     // the subject of the chart window

  // ---- Per-player settings (1..10), copies of the global ones ----
  Table<int32_t> IsComputer{1, 10};
  Table<int32_t> SuppressPopups{1, 10};
  Table<int32_t> SuppressEarnRept{1, 10};
  Table<int32_t> SuppressCashWarn{1, 10};
  Table<int32_t> AutoSave{1, 10};
  Table<int32_t> ExerciseOpts{1, 10};
  Table<int32_t> AutoSweep{1, 10};
  Table<int32_t> AutoAdd{1, 10};

  // ---- Selection per player and the symbol entry box ----
  Table<int32_t> PlayerSelected{1, 10};  // each player's own selection
  Table<int32_t> LastSelected{1, 10};    // and the one before it
  int32_t InBoxCode = 0;    // 1 credit information, 2 number of players, 3 symbol; 0 none
  int32_t LookupCount = 0;  // active entities counted for the look-up list
  platform::FormHandle hForm5 = 0;

  // ---- Main screen refresh ----
  double StockIndex = 0;           // the Global Stock Index
  int32_t IndexMoveAnnounced = 0;  // 1: the next refresh reports no index move
  int32_t ShownBitcoin = 0;        // the coin prices last quoted on the ticker; 0 none yet
  int32_t ShownEthereum = 0;

  // ---- Information submenu ----
  int32_t InfoMode = 0;   // 1 company, 2 industry and economy
  std::string Form2Text;  // the notes shown beside the report buttons

  // ---- Turn rotation and game end ----
  int32_t PlayersIn = 0;     // players still in; -1 once only computer players are left
  int32_t HumansIn = 0;      // the human ones among them
  int32_t FinalShown = 0;    // 1 once the game-over box has been shown in this run
  int32_t TurnAtScreen = 0;  // 1 while a human player holds the turn at the screen
  Table<int32_t> TurnEndMark{1, 10};  // a human's own number when the turn ended at the screen

  // ---- Separate windows, look-up list and information submenu ----
  int32_t Form24Open = 0;  // research window
  int32_t Form25Open = 0;  // trading window
  int32_t Form26Open = 0;  // miscellaneous window
  int32_t Form29Open = 0;  // My Account window
  platform::FormHandle hForm2 = 0;
  platform::FormHandle hForm7 = 0;
};

}  // namespace tess
