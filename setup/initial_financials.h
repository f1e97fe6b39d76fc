// The initial financials of a new game: balance sheets, profit histories,
// bond issues, dividends and first prices of the world the data file built.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Fills in the world's finances in one pass and converts it into the game
// currency.
void NumberCrunch(GameState& g);
// Gives one of the eight designated company slots its starting cash and price.
void SpecialTickers(GameState& g, int32_t& n);
// Draws earnings histories from the projected earnings and settles first prices.
void InitEarnings(GameState& g);
// Turns some bond issues into convertibles.
void InitBonds(GameState& g);

}  // namespace tess
