// Analysis texts the shell asks for: the player's own companies, the notes
// of the information submenu and the status dialog, and the rate of return
// the notes quote.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Lists the companies in which the current player holds stock, options or
// convertible bonds, as links by PickWhat ("ChangeCorp" selects one).
void MyCorps(GameState& g);

// Refreshes the screen, then writes the notes of the subject into
// Form2Text: with ActventyNum 0 the Selected Company (or, in the industry
// and economy submenu, the daily market commentary); any other number is
// the subject itself and makes the submenu a company one. A corporation
// gets its company notes, a player its trading status and tax situation
// while the game runs, or the analysis of its performance once it is over.
// An error keeps the text written so far.
void GetForm2Txt(GameState& g, int32_t ActventyNum);

// The compound yearly rate of return, in percent, that grows the starting
// stake of 100,000 dollars (in the game currency) into `end_value` over
// `years`; 0 for fewer than two years or an end value not above 1.05 times
// the stake, -1 above 1000 %.
double CompoundRate(const GameState& g, double end_value, int32_t years);

}  // namespace tess
