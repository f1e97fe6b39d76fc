// Reading a corporation's quarterly summary record: "|"-joined fields,
// counted from 1. Just before each quarter close the record is cut down to
// its old field 3, so a record of 20 characters or fewer is that single
// figure and not a full record.
//
// The valuation reads a few fields of every record many times a quarter, so
// a record's numbers are read once and kept until the record is written
// again. The records can only be written through CountedTable::Set, which
// counts each record's changes; the numbers kept name the version they were
// read from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

namespace tess {

inline constexpr long kShortSummary = 20;

// Writes N's record; its numbers are read anew at the next reading.
void SetSummary(GameState& g, int32_t N, std::string record);

// The entities whose numbers, kept as read from their record's present
// version, differ from a fresh reading of it, ascending: none, unless the
// reading or the count of changes is at fault. For the tests and the soak.
std::vector<int32_t> StaleSummaries(const GameState& g);

// True when N's record is a full record rather than the carried figure.
bool FullSummary(GameState& g, int32_t N);

// The number of fields of N's record.
long SummaryFieldCount(GameState& g, int32_t N);

// Field k of N's record as a number; an empty or missing field reads 0.
double SummaryField(GameState& g, int32_t N, long k);

// The latest quarter's net earnings: field 3 of a full record, else the
// carried figure itself.
double SummaryLatestEarnings(GameState& g, int32_t N);

}  // namespace tess
