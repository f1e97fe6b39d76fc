// Monthly histories of entities and market series.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Records the current value of subject n (1..1612) into its current month,
// widening the month's high and low: an active corporation's market value,
// a player's net worth (at least 0.01; 0 for a seat above NumPlayers).
// Gone corporations and players who are out are not recorded.
void ChartsInsert(GameState& g, int32_t n);

// Lowers a fund's price and monthly history by a distribution of `amount`
// (millions) paid out of its assets.
void SubtractFromHistory(GameState& g, int32_t fund, double amount);

// Multiplies the value, high and low of months 1..60 of subject n by
// `factor`. Slot 0 of SP_LAST holds the number of the current month's slot,
// not a value, and is left alone.
void RescaleHistory(GameState& g, int32_t n, long double factor);
// RescaleHistory by (100 + percent) / 100, so that a company's chart stays
// continuous across a change in its share count.
void ScaleHistory(GameState& g, int32_t n, int32_t percent);

// Closes the month of every history and opens the next.
void ChartsUpdate(GameState& g);

}  // namespace tess
