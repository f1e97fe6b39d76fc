// The player's option orders and the quote table they pick an expiry from.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Shows the price of the option (type 1 call, 2 put) on `company` at
// `strike` for each of the next 24 expiry months in the report window, and
// returns the month the player double-clicks as "month|year|asked|bid" (the
// month with the leading blank, the rest trimmed, prices per share in whole
// cents, the asked price at least 0.01). `side` "Bid" lists bid prices, any
// other word asked prices. Empty when the window closes without a pick, or
// after an error (a company without shares is error 151).
std::string OptionMonthSelect(GameState& g, int32_t company, double strike, int32_t type,
                              const std::string& side);

// The current player's order to buy options (type 1 call, 2 put) on the
// Selected company: a new long position, or the buy-back of options the
// player has written.
void FrontBuyOptions(GameState& g, int32_t type);

// The current player's order to sell options (type 1 call, 2 put) on the
// Selected company: options he holds, or new ones written against his stock
// (covered) or his net worth (naked).
void FrontSellOptions(GameState& g, int32_t type);

// The current player's order to exercise calls (type 1) or puts (type 2) he
// holds on the Selected company: he picks the record and the number of
// contracts; out-of-the-money options are refused.
void FrontExercise(GameState& g, int32_t type);

// The most contracts of the company's options tradeable at one strike; at
// least 20. Draws from the random generator and reads NetWorth of the
// entity valued last.
int32_t OptionLiquidityLimit(GameState& g, int32_t company);

}  // namespace tess
