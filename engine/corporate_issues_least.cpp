// Least version until the special charges are built: no goodwill charge
// ever falls due.
#include "engine/corporate_issues.h"

namespace tess {

double GetGdWillCharge(GameState& /*g*/, int32_t /*N*/, int32_t /*mode*/) { return 0; }

}  // namespace tess
