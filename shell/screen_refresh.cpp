#include "shell/main_refresh.h"

namespace tess {

// Placeholders until the main screen refresh is built.
void EnableMainControls(GameState& g) { (void)g; }
void UpdateAll(GameState& g) { (void)g; }

}  // namespace tess
