// The game clock, the ticker and the headlines: cells every subsystem reads.
// The report window and the open flags of the pop-up windows belong to the
// program rather than to a game (shell/program_tables.h).
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"
#include "platform/ui_handles.h"

namespace tess {

// The transactions a player may make in one turn; the turn ends with the last.
inline constexpr int32_t kTradesPerTurn = 5;

struct ClockTables {
  int32_t COCNT = 0;        // entity counter of the quarterly pass
  int32_t Quarter = 0;
  int32_t Year = 0;
  int32_t EndYear = 0;
  int32_t PhaseCount = 0;   // economic phase counter
  int32_t TurnTrades = 0;   // transactions made in the current turn
  int32_t Seed = 0;         // running counter many steps take modulo small numbers

  std::string TickerState;  // "RUN", "STOP" or empty
  int32_t TickerOn = 0;
  std::string TickerHeld;   // "Y" while a turn change or a quit is in progress
  std::string ModeWord;     // "SUPP" silent fast-forward, "AUTO" computer turn
  int32_t TickDeadline = 0; // whole seconds since midnight; 0 = no pause
  std::string TickerText;

  std::string Headline;                  // the headline being composed
  Table<std::string> Headlines{1, 60};   // kept headlines, 60 the newest

  // ---- ticker loop and burst ----
  int32_t UpdateCounter = 0;         // bursts since the last periodic refresh
  int32_t ListRefreshCount = 0;      // news-list refreshes while waiting, 0..2
  int32_t GameOverFlag = 0;          // 1 while a lone human is left; 0 at game over

  // ---- headlines ----
  std::string NothingPosted;      // "Y" when AddNews had nothing new
  std::string LastHeadlineStart;  // first nine characters of the last listed headline
  int32_t LastNewsTick = 0;       // COCNT when the last headline was posted

  // Scratch cells: one extra value between a caller and the routine it
  // calls; whoever takes a value from them clears them.
  double PassVal1 = 0;
  double PassVal2 = 0;
  double PassVal3 = 0;

  // Selection hand-over from pick lists and look-ups.
  int32_t PendingPick = 0;    // the company picked, 0 = none
  std::string InputText;      // its symbol
  std::string SymText;        // its name
  int32_t SelectedInd = 0;    // the selected industry

  // Midpoint of management quality last computed per industry 0..71.
  Table<int32_t> MagMidpoint{0, 71};
};

}  // namespace tess
