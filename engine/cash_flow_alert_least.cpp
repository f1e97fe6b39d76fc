// Least version until the liquidity alert is built: it notes its call.
#include "engine/cash_flow_alert.h"

namespace tess {

void CashFlowAlert(GameState& g) { RecordCall(g, "CashFlowAlert"); }

}  // namespace tess
