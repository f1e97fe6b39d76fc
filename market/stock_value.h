// The stock valuation model: what a corporation's whole stock should be
// worth, the target toward which its price moves.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

struct ValuationReceipt;

struct StockTarget {
  double value = 0;         // market-value units
  bool distressed = false;  // assets too thin for the debt: priced at 0.05 a share
};

// Values active corporation N, just valued by CorpInfoItems, by an earnings
// multiple held between book-value floors and caps. May change PriceMode: a
// fund below mode 4 is handed back in mode 3 with a value of 0 (funds are
// priced from their net worth); a move (mode 1) may become damped (2) or
// set (3). Writes the clamped PricePremium(N), clears the scratch cells it
// used and may end the price bubble. With the receipt of that valuation,
// the cash-flow outlook at the end values N again from it.
StockTarget StockTargetValue(GameState& g, int32_t N, const ValuationReceipt* receipt = nullptr);

}  // namespace tess
