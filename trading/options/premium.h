// The option premium model. There is no option exchange in the game: every
// option is priced on demand from the stock's price, the strike, the months
// left, the stock's two-year price range, the prime-rate target, the dividend
// yield and a few traits of the company, by a table of premiums per month
// decayed per percent away from the money and then adjusted step by step.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The premium per share (the bid side, not rounded) of an option on
// `company`: type 1 call, 2 put, expiring in the middle of `month` of
// `year`. With record > 0 the company, type, strike, month and year come
// from that entry of OptionLedger instead. A share price of 0 is reported as
// error 151 and prices the option at 0.
double GetOptionPrice(GameState& g, int32_t company, double strike, int32_t year, int32_t month,
                      int32_t type, int32_t record);

// The factor that turns a premium into the asked price: 1.02 within 2 % of
// the money, else 1 + 0.4 x the gap relative to the nearer of price and
// strike (at least 0.02), at most 1.05 in the money and 1.15 in all. 0 for
// company 0 or a company that is not active; a price or strike of 0 is
// reported as error 151 and gives 0.
double MoneynessFactor(GameState& g, int32_t type, int32_t company, double strike);

// The width of the company's price range over the newest 24 months, in
// percent of the lowest monthly low; -1 without two years of history. Mode 1
// also leaves the high and the low of the newest 12 months in PassVal1 and
// PassVal2. Records the current month first.
float TwoYearPriceRange(GameState& g, int32_t company, int32_t mode);

// The dividend step of a call: the dividend term `prem2` is cut by a fifth
// until it is no more than 0.8 x the time premium, and half of it comes off
// the premium. When 999 cuts are not enough the premium is left as it was.
double CallPremiumLessDividend(double time_prem, double prem2);

}  // namespace tess
