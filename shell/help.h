// Starting the help viewer and opening documents: what both editions' help
// buttons, menus and dialogs ask of the programs outside the game.
#pragma once

#include <string>

#include "shell/game_state.h"

namespace tess {

// Starts the edition's help viewer with `argument` (the program folder,
// followed by "|", a topic word and "|" for one topic), waiting for it to
// end or not; when it cannot be started the player is told which program of
// the folder failed.
void StartHelpViewer(GameState& g, const std::string& argument, bool wait);

// Starts the help viewer on its contents without waiting.
void ShowHelp(GameState& g);

// Opens a document or web address with the desktop's own program for it; an
// address longer than 1024 characters is cut there.
void OpenDocument(GameState& g, const std::string& target);

}  // namespace tess
