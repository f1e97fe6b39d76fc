// The name of an operating asset a company sells, for the headlines of
// forced sales, the weak-sister sale and business purchases.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Sets AssetSaleText to a short noun phrase naming one of the company's
// operating assets by its industry, optionally after a place (a regional
// word, a country adjective or a city away from its home country). Advances
// Seed. Reports its own errors.
void AssetDesc(GameState& g, int32_t company);

}  // namespace tess
