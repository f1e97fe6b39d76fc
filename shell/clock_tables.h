// The game clock, the ticker and the headlines: cells every subsystem reads.
// Also the calendar, the report window's protocol and the open flags of the
// pop-up windows that CloseAllPopups closes.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"
#include "platform/ui.h"

namespace tess {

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
  platform::FormHandle hTicker = 0;  // the hidden ticker window
  int32_t UpdateCounter = 0;         // bursts since the last periodic refresh
  int32_t ListRefreshCount = 0;      // news-list refreshes while waiting, 0..2
  int32_t GameOverFlag = 0;          // 1 while a lone human is left; 0 at game over

  // ---- headlines ----
  std::string NothingPosted;      // "Y" when AddNews had nothing new
  std::string LastHeadlineStart;  // first nine characters of the last listed headline
  int32_t LastNewsTick = 0;       // COCNT when the last headline was posted

  // ---- calendar and scratch cells ----
  Table<std::string> MonthName{0, 13};
  // Scratch cells: one extra value between a caller and the routine it
  // calls; whoever takes a value from them clears them.
  double PassVal1 = 0;
  double PassVal2 = 0;
  double PassVal3 = 0;

  // ---- report window ----
  Table<std::string> ReportLines{1, 2050};
  std::string ReportCaption;
  int32_t ReportPrintable = 0;
  std::string PickMode;       // extra window width as a number text
  std::string PickWhat;       // "ChangeCorp", "GetCorp", "GetInd", "ChangeInd" or empty
  std::string PickMode2;      // word of the hint line
  int32_t ResearchRating = 0;
  Table<std::string> PrintLines{0, 2050};
  int32_t ReportCount = 0;    // 0 when no report window is open
  std::string HighlightedLink;
  platform::FormHandle hForm4 = 0;

  // Selection hand-over from pick lists and look-ups.
  int32_t PendingPick = 0;    // the company picked, 0 = none
  std::string InputText;      // its symbol
  std::string SymText;        // its name
  int32_t SelectedInd = 0;    // the selected industry

  // Midpoint of management quality last computed per industry 0..71.
  Table<int32_t> MagMidpoint{0, 71};

  // ---- open flags of the pop-up windows ----
  int32_t Form2Open = 0;   // information submenu
  int32_t Form5Open = 0;   // symbol entry box
  int32_t Form7Open = 0;   // look-up list
  int32_t Form10Open = 0;  // database search
  int32_t Form12Open = 0;  // ownership diagram
  int32_t Form13Open = 0;  // bond desk
  int32_t Form18Open = 0;  // futures desk
  int32_t Form20Open = 0;  // "Who Owns What?"
  int32_t Form21Open = 0;  // cheat menu
  int32_t Form22Open = 0;  // options desk
  int32_t Form23Open = 0;  // status update dialog
};

}  // namespace tess
