// What expiry, exercise, forced closing and the naked-option margin share:
// the share price an option is settled at, whether an option is out of the
// money, and the gain booked for its holder. Not for callers outside the
// options folder.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"
#include "trading/options/option_record.h"

namespace tess::opt {

// The share price of the company (MktValue / Shares); no shares is error 151.
double SharePrice(GameState& g, int32_t company);

// "call" or "put".
std::string TypeWord(double type);

// A call is out of the money at or below its strike, a put at or above it.
bool OutOfTheMoney(double type, double price, double strike);

// The year's capital gains of a player holder take the gain; with
// `corporate`, a corporation's extraordinary items take it to the whole unit.
void BookGain(GameState& g, int32_t holder, double gain, bool corporate);

// The record with every field in the plain number form, rewritten into the
// slot without touching the count in entry 0 or the listing flags.
void RewriteRecord(GameState& g, long slot, const OptionRecord& r);

// The signed number of shares the holder has in the company (0 when none).
int64_t SharesHeld(GameState& g, int32_t holder, int32_t company);

}  // namespace tess::opt
