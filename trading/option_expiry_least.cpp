// Least version until the expiry reminders are built: it notes its call.
#include "trading/options.h"

namespace tess {

void ExpiryReminder(GameState& g) { RecordCall(g, "ExpiryReminder"); }

}  // namespace tess
