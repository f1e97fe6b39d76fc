// Bank loan trading: a young bank builds its loan book by buying the loans
// of other banks' borrowers. Only the lender changes; the loan stays.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// 1 when N may not sell loans: not an active bank, a business-loan book
// below 5,000 (in the game's currency), or five or fewer active borrowers
// owing it money; else 0.
int32_t SmallBank(GameState& g, int32_t N);

// The price of borrower B's bank loan in whole percent of face value, by
// its credit rating (refreshed first): 92..108 from rating 2 up, far lower
// for ratings 1 and 0; a profitable corporation above the banks earns a
// small bonus below rating 9. 0 after an error.
int32_t GetLoanPrice(GameState& g, int32_t B);

// Bank A buys borrower B's loan from bank S: S receives face less the
// discount, both banks' bad-debt reserves carry the discount, B's lender
// becomes A, and the purchase's headline is left in Headline unposted (a
// headline already waiting is posted first). Nothing happens when S is A.
void LoanAcq(GameState& g, int32_t A, int32_t S, int32_t B);

}  // namespace tess
