// Single figures of the main window that a command rewrites on its own.
#pragma once

#include "shell/game_state.h"

namespace tess {

// Writes the turn's transactions remaining on the main window.
void ShowTransactionsLeft(GameState& g);
// Writes the current player's money figures (the net worth, or in the
// single-screen edition the selected company's price and the balance sheet)
// and the transactions remaining: what a trade changes, without the market
// moves of a whole refresh.
void ShowAccountFigures(GameState& g);
// After `rated` was rated for a quote: when it is the selected company, the
// main window's stock line shows the same rating line, so that the quote and
// the window never disagree. The desk window shows no rating line.
void ShowQuotedRating(GameState& g, int32_t rated);
// Writes the Global Stock Index where the market figures stand: the market
// prices window, or the desk window in the single-screen edition.
void ShowIndexFigure(GameState& g);

}  // namespace tess
