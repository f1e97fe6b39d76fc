// Least versions of the event services until the events subsystem is built:
// each records its call.
#include "engine/events.h"

namespace tess {

void CutDemand(GameState& g) { RecordCall(g, "CutDemand"); }

// A new game's Treasury bonds are described from these yields, so they are
// set already while the rest of the rate step waits for the events.
void RateChanges(GameState& g) {
  RecordCall(g, "RateChanges");
  if (!g.LongBondDue.empty()) return;
  g.LongBondYield = 0.96f * g.PrimeTarget;
  g.ShortBondYield = 0.95f * g.LongBondYield;
}

}  // namespace tess

namespace tess {

void ShaveGrowth(GameState& g) { RecordCall(g, "ShaveGrowth"); }

}  // namespace tess
