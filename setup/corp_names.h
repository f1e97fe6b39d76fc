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

// True when the company-name file is in the program folder; otherwise the
// box of GetCorpNames tells the player, and a new game or a load that needs
// the names stops rather than go on with blank ones.
bool CorpNamesPresent(GameState& g);

}  // namespace tess
