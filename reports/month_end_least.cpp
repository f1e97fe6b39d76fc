// Least version until the monthly histories are built: it notes its call;
// the months stay open.
#include "reports/history.h"

namespace tess {

void ChartsUpdate(GameState& g) { RecordCall(g, "ChartsUpdate"); }

}  // namespace tess
