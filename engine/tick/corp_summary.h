// Reading a corporation's quarterly summary record: "|"-joined fields,
// counted from 1. Just before each quarter close the record is cut down to
// its old field 3, so a record of 20 characters or fewer is that single
// figure and not a full record.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

inline constexpr long kShortSummary = 20;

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
