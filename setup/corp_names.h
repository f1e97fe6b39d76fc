// The company-name file CORPNAME.DAT.
#pragma once

#include "core/game_state.h"

namespace tess {

// Reads the company-name file; sets NoGame "Y" when it cannot.
void GetCorpNames(GameState& g);

}  // namespace tess
