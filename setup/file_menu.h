// The File menu's game commands: new game, open, save and save as.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

void NewGame(GameState& g);
void OpenFile_Select(GameState& g);
// mode 0 from the menu, 2 for the automatic save at a quarter's end.
void SaveGame(GameState& g, int32_t mode);
void SaveGameAs(GameState& g);

}  // namespace tess
