// The company-name file CORPNAME.DAT: entity number, country, symbol and
// name of every company, one "|"-separated line each.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Reads the company-name file of the program folder into Country, Sym and
// CorpName. A missing file is told in a box and leaves the tables as they
// were; an unreadable one (or a line naming no entity) is reported and sets
// NoGame "Y".
void GetCorpNames(GameState& g);

}  // namespace tess
