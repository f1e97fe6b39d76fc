// Least versions of the event services until the events subsystem is built:
// each records its call; NewYear also resets the phase counter, which the
// clock relies on to run it once per pass of the counter over 22.
#include "engine/events.h"

namespace tess {

void CutDemand(GameState& g) { RecordCall(g, "CutDemand"); }

void NewYear(GameState& g) {
  RecordCall(g, "NewYear");
  g.PhaseCount = 0;
}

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
