// Monthly histories of entities and market series: SP_LAST, HistHigh and
// HistLow, five years of value, high and low in a circular buffer of month
// slots 1..60. SP_LAST(0, n) holds the slot of n's current month (0 while n
// has no history); HistHigh(0, n) = -1 marks a company whose first months
// may still be synthesised. A month whose value is 0 holds no data.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Records the current value of subject n (1..1612) into its current month,
// widening the month's high and low: an active corporation's market value,
// a player's net worth (at least 0.01; 0 for a seat above NumPlayers), a
// market series' level (GDP growth first clamped to -23..8.9 and rounded to
// one decimal, in GDPRate itself). Gone corporations, players who are out
// and numbers outside 1..1612 are not recorded.
void ChartsInsert(GameState& g, int32_t n);
// The name the market model and the engine give the same routine.
inline void RecordHistory(GameState& g, int32_t n) { ChartsInsert(g, n); }

// The level of market series n (1601..1612) as its months record it: the
// prime rate, a bond yield, GDP growth (clamped to -23..8.9 in GDPRate
// itself), the stock index, or a price in U.S. dollars (oil a barrel).
long double SeriesLevel(GameState& g, int32_t n);

// Closes the month of every subject 1..1612 at its current value and opens
// the next. Corporations and players 6..10 get a random spread of the
// month's high and low when it is narrow.
void ChartsUpdate(GameState& g);
// The name the tick's schedule gives the same routine.
inline void MonthEndHistory(GameState& g) { ChartsUpdate(g); }

// Synthesises the months before corporation n's first one from its market
// value: two months when slot 2 is still empty, else one; the current month
// becomes slot 3. Consumes the synthesis mark.
void MakeHistory(GameState& g, int32_t n);

// Lowers a fund's market value and every recorded month by a distribution
// of `amount` (millions) paid out of its assets, keeping each month's value,
// high and low above small floors, then records the month.
void SubtractFromHistory(GameState& g, int32_t fund, double amount);

// Multiplies the value, high and low of months 1..60 of subject n by
// `factor`. Slot 0 of SP_LAST holds the number of the current month's slot,
// not a value, and is left alone.
void RescaleHistory(GameState& g, int32_t n, long double factor);
// RescaleHistory by (100 + percent) / 100, so that a company's chart stays
// continuous across a change in its share count.
void ScaleHistory(GameState& g, int32_t n, int32_t percent);

// Zeroes the 61 monthly history entries (0..60) of N: value, high and low.
// N has no history afterwards; its next recording starts a new one.
void ClearHistoryRows(GameState& g, int32_t N);

}  // namespace tess
