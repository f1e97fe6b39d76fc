// The game clock, the ticker and the headlines: cells every subsystem reads.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"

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
};

}  // namespace tess
