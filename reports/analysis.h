// Analysis texts the shell asks for: the player's own companies and the
// notes of the information submenu.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Lists the companies in which the current player holds stock, options or
// convertible bonds, as links by PickWhat ("ChangeCorp" selects one).
void MyCorps(GameState& g);

// Refreshes the screen, then writes the entity's notes into Form2Text (a
// player's under the heading "YOUR TRADING STATUS:"); a non-zero entity also
// makes the information submenu a company one.
void GetForm2Txt(GameState& g, int32_t entity);

}  // namespace tess
