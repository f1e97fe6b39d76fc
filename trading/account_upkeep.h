// The upkeep of the players' brokerage accounts: the monthly interest, the
// income tax of the year so far, and the sweep of spare cash into margin
// loans. None of them posts a headline.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Credits every player still in the game a month's interest on positive cash
// (a tenth of the prime rate a year) and charges a month's interest on the
// margin loan at the player's own loan rate; the net goes to Cash and PL.
void PayPlayerInterest(GameState& g);

// The income tax on the player's income of the year so far; leaves the
// taxable income in PassVal1 for the caller to read and clear. Mode 1, the
// year-end settlement, also uses up the capital loss set against ordinary
// income, so that only the rest carries into the next year; mode 0 only
// computes.
double PlayerIncomeTax(GameState& g, int32_t player, int32_t mode);

// Repays the margin loans of the players who asked for automatic sweeping
// from their spare cash.
void AutoSweepCash(GameState& g);

}  // namespace tess
