// Least version until the watch list is built: it notes its call.
#include "trading/watch_list.h"

namespace tess {

void QuoteRefresh(GameState& g) { RecordCall(g, "QuoteRefresh"); }

}  // namespace tess
