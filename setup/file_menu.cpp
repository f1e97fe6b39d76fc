#include "setup/file_menu.h"

namespace tess {

// Placeholders until the File menu's game commands are built.
void NewGame(GameState& g) { (void)g; }
void OpenFile_Select(GameState& g) { (void)g; }
void SaveGame(GameState& g, int32_t mode) { (void)g; (void)mode; }
void SaveGameAs(GameState& g) { (void)g; }

}  // namespace tess
