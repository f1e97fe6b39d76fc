// Stock prices: the price modes, the move toward the target value and the
// quote texts.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Prices corporation N (11..1600) by PriceMode, which the caller stores just
// before the call: 0 quotes the stored price, 1 moves it a step toward a
// fresh target value, 2 moves it with damping, 3 sets it to the target, 4
// computes the target into PriceAux and the texts without touching the
// market. Leaves SharePrice, PriceText, PriceText2 (after a move) and, in
// modes 1 to 4, the valuation cells of N. PriceMode is 1 after every return.
void StockPrice(GameState& g, int32_t N);

// The change of one move from market value O toward the randomised target T
// (modes 1 and 2, O > 0): damped by mode and rating, a large change cut to a
// fifth, and above a price of 12 the extra terms that keep dear stocks in motion.
double PriceChange(GameState& g, int32_t N, double O, double T, bool distressed);

// The change text of a move: "_+1.50" for a rise, "_-2.25" for a fall per
// share, "" for no change.
std::string ChangeText(double change, double shares);

}  // namespace tess
