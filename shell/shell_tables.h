// The cells of the game in memory that this folder's code owns: the turn,
// the selection, the players' own settings. They live in the one game state
// (shell/game_state.h). What the program keeps from game to game (settings,
// paths, windows, fonts) is in shell/program_tables.h.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"
#include "platform/palette.h"
#include "platform/ui_handles.h"
#include "shell/clock_tables.h"

namespace tess {

// A colour of the palette as red, green and blue.
using Rgb = platform::Rgb;

struct ShellTables : ClockTables {
  double GameStartMoney = 0;  // starting money of the game in memory

  // ---- Company selection and turns ----
  int32_t PLAYER = 0;          // the player whose turn it is
  std::string CurPlayerName;   // display name of PLAYER
  int32_t Leader = 0;          // the winner, set by the final standings; 0 before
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

};

}  // namespace tess
