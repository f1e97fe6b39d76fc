// Least versions until the option ledger's expiry is built: each notes its
// call; no option expires.
#include "trading/options.h"

namespace tess {

void ExpiryReminder(GameState& g) { RecordCall(g, "ExpiryReminder"); }

void OptionExpire(GameState& g) { RecordCall(g, "OptionExpire"); }

}  // namespace tess
