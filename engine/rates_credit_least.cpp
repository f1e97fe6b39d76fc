// Least versions until the rate and credit steps are built: each notes its
// call and changes nothing.
#include "engine/rates_credit.h"

namespace tess {

void RatingSpread(GameState& g) { RecordCall(g, "RatingSpread"); }

void DeficitSpending(GameState& g) { RecordCall(g, "DeficitSpending"); }

void IndexDivisorNotice(GameState& g) { RecordCall(g, "IndexDivisorNotice"); }

}  // namespace tess
