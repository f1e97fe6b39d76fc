// The rows of the watch-list window: each row r has a name label (800 + r)
// that reports clicks and a right-aligned quote label (900 + r). Only the
// current player's rows are on the window, and only while it is open.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

inline constexpr int32_t kWatchRows = 15;
inline constexpr int kWatchNameLabel = 800;   // + row
inline constexpr int kWatchQuoteLabel = 900;  // + row

// The name label's text: the name (cut to `cut` characters when above 0),
// then " (SYM)" while name and symbol together stay under 25 characters;
// every "&" doubled so that it shows.
std::string WatchNameText(GameState& g, int32_t c, std::size_t cut);

// Removes both labels of row r from the window.
void DropWatchLabels(GameState& g, int32_t r);
// Puts both labels of row r on the window, the quote label with WatchText2.
void PutWatchLabels(GameState& g, int32_t r, const std::string& name);
// Replaces the quote label of row r with WatchText2 of the current player.
void PutQuoteLabel(GameState& g, int32_t r);

// Puts "YOU ARE BANKRUPT!" where row 8's name stands.
void PutBankruptcyLabel(GameState& g);

// Empties row r of player p.
void ClearWatchRow(GameState& g, int32_t p, int32_t r);
// Empties row r of player p and takes its labels off the window.
void DropWatchRow(GameState& g, int32_t p, int32_t r);
// Puts company c in row r of player p at its current quote, with mark `mark`.
void FillWatchRow(GameState& g, int32_t p, int32_t r, int32_t c, int32_t mark);

// Colours the watch-list window's rows: quotes yellow, each change mark by
// the row's last move (green up, cyan unchanged, red down). Whatever
// re-quotes the rows calls it again.
void ColourWatchRows(GameState& g);

// True for a human current player who is still in the game.
bool WatchingPlayer(GameState& g);
// True while a current player sits at a loaded game.
bool WatchListUsable(GameState& g);

}  // namespace tess
