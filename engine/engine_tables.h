// The tables and cells of the game that this folder's code owns. They live in
// the one game state (core/game_state.h); declare each next to the code that
// specifies it, with the name the rules give it.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"
#include "text/currency.h"

namespace tess {

struct EngineTables {
  // Storyline and event cells that the stock valuation reads.
  int32_t IndAdjust = 0;        // 1 in a market correction, -1 in a recovery, else 0
  int32_t LastFraudCorp = 0;    // company under an accounting-fraud disclosure
  int16_t TakeoverTarget = 0;   // the quarter's takeover target
  int32_t MergerTarget = 0;     // company under a pending merger offer
  text::Currency MergerPrice;   // the offer for all of it, market-value units
  int32_t ScenarioState = 0;    // above 100 while a scenario runs; 200s: second variant
  int32_t BubbleInd = 0;        // industry of the current price bubble
  int32_t BubbleStage = 0;      // its size, % of normal value
  float GDPTarget = 0;          // target GDP growth, %
  double CreditMultiple = 0;    // corporate loan limit, times adjusted net worth; 0 unset
};

}  // namespace tess
