// The shareholder list and the portfolio listing of an entity.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Lists the shareholders of `entity` in the report window; mode 1 links the lines to the holders.
void DispShareList(GameState& g, int32_t entity, int32_t mode);
// Lists the stocks, options and bonds `entity` holds; PassVal1 below 0 asks for the tax-basis form.
void Portfolio(GameState& g, int32_t entity);

}  // namespace tess
