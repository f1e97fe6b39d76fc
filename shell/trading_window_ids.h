// The ids of the trading window's controls that the game's routines write to.
//
// The multi-screen edition's trading window (FORM25) gives its sell label
// this id; an exercise that leaves the player long the selected stock
// rewrites the label's caption without including the window's code.
#pragma once

namespace tess {

enum TradingWindowId : int {
  kTradingSellLabel = 1165,
};

}  // namespace tess
