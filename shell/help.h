// Starting the help viewer and opening documents: what both editions' help
// buttons, menus and dialogs ask of the programs outside the game.
#pragma once

#include <string>

#include "shell/game_state.h"

namespace tess {

// Starts the help viewer on its contents without waiting; tells the player
// when the viewer is not in the program folder.
void ShowHelp(GameState& g);

// Opens a document or web address with the desktop's own program for it; an
// address longer than 1024 characters is cut there.
void OpenDocument(GameState& g, const std::string& target);

}  // namespace tess
