// The interest-rate report "CURRENT INTEREST RATES".
#pragma once

#include "shell/game_state.h"

namespace tess {

// Shows the economy's key rates with short notes on each in the report
// window, printable.
void ShowInterest(GameState& g);

}  // namespace tess
