// Company selection: how a picked company becomes the selected company.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"

namespace tess {

// Finds the company with this symbol: PendingPick, InputText and SymText.
void FindSym(GameState& g, const std::string& symbol);
// Makes PendingPick the selected company.
void SymChanged(GameState& g);
// Changes the selected company by mode (1 = the player's own list; a
// negative mode shows that player's final situation).
void ChangeSelectedCompany(GameState& g, int32_t mode);

}  // namespace tess
