// The File menu's game commands: new game, open, save and save as.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

void NewGame(GameState& g);
void OpenFile_Select(GameState& g);
// What Open does once the player has chosen slot `n`: the slot becomes the
// work file, the game is read into a fresh world and settled, and it is the
// game in memory. The display is not resumed and no tick is played, so the
// state is what the file holds. False, with the errors told, when no game
// was loaded.
bool OpenSlot(GameState& g, int32_t n);
// mode 0 from the menu, 2 for the automatic save at a quarter's end.
void SaveGame(GameState& g, int32_t mode);
void SaveGameAs(GameState& g);

}  // namespace tess
