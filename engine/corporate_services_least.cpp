// Least versions until the corporate actions are built: each records its
// call, clears the scratch cells it takes, and changes nothing else.
#include "engine/corporate_services.h"

namespace tess {

void BankLiq(GameState& g, int32_t bank) { RecordCall(g, "BankLiq", bank); }

void TBondPayoff(GameState& g) { RecordCall(g, "TBondPayoff"); }

}  // namespace tess
