// New-game generation: the players, the currency, the set-up dialog, the
// starting economy, the world from the world data file, its finances, and
// the first player.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/game_state.h"

namespace tess {

// Builds a whole new world. The caller sets GameNum and IndexStart first and
// afterwards tests GameLoaded: 1 when play can begin, 0 when the set-up was
// abandoned or stopped.
void Getdata(GameState& g);

// Draws who plays first; a computer player drawn first plays its turn at once.
void FirstPlayer(GameState& g);

// Sets every table and cell of the game back to the form a freshly started
// program has, keeping the program's own cells (settings, paths, fonts,
// windows) and the slot number and index start the caller of Getdata has set.
void ResetWorld(GameState& g);

// The computer seats of a game of `players` players of whom `humans` are
// human: seat 1 always, seat 2 never.
std::vector<int32_t> ComputerSeats(int32_t players, int32_t humans);

// Subsidiaries held 80 % or more by an active corporation date from 1950.
void MarkSubsidiaries(GameState& g);

}  // namespace tess
