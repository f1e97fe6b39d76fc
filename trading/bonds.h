// Corporate bonds as the players trade them: the order routine of the bond
// desk, the interest accrued on a holding, the public float of an issue and
// the counts of issuers.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Interest accrued on `units` bonds of 1,000 face since the last coupon:
// bond 1 is the long government bond, 2 the short one, any other number the
// issuing corporation (0 while it is in default). A quarter's coupon in
// proportion to the ticks elapsed out of 1500.
double BondAccruedInterest(GameState& g, int64_t units, int32_t bond);

// Bonds of 1,000 face of company c that players may still buy (0 or less
// when none). Reads BondFaceTotal, so CorpInfoItems(c) must have run just
// before.
int64_t TradableBonds(GameState& g, int32_t c);

// Active corporations with bonds outstanding, and those of them whose issue
// is convertible.
int32_t CountBondIssuers(GameState& g);
int32_t CountCVIssuers(GameState& g);

// The current player's order for bonds of Selected: mode 1 buy, 2 sell.
void FrontTradeBonds(GameState& g, int32_t mode);

}  // namespace tess
