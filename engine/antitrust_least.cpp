// Least versions until the antitrust suits are built: each notes its call and
// changes nothing; no suit is ever threatened.
#include "engine/antitrust.h"

namespace tess {

void FindMonopoly(GameState& g) { RecordCall(g, "FindMonopoly"); }

void ATrustProceed(GameState& g) { RecordCall(g, "ATrustProceed"); }

int32_t ATrustThreat(GameState& g) {
  RecordCall(g, "ATrustThreat");
  return 0;
}

}  // namespace tess
