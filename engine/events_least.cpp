// Least versions of the event services until the events subsystem is built:
// each records its call; NewYear also resets the phase counter, which the
// clock relies on to run it once per pass of the counter over 22.
#include "engine/events.h"

namespace tess {

void TickEvents(GameState& g) { g.LeastCalls.push_back("TickEvents"); }

void ShowPendingNews(GameState& g) { g.LeastCalls.push_back("ShowPendingNews"); }

void CutDemand(GameState& g) { g.LeastCalls.push_back("CutDemand"); }

void NewYear(GameState& g) {
  g.LeastCalls.push_back("NewYear");
  g.PhaseCount = 0;
}

// A new game's Treasury bonds are described from these yields, so they are
// set already while the rest of the rate step waits for the events.
void RateChanges(GameState& g) {
  g.LeastCalls.push_back("RateChanges");
  if (!g.LongBondDue.empty()) return;
  g.LongBondYield = 0.96f * g.PrimeTarget;
  g.ShortBondYield = 0.95f * g.LongBondYield;
}

}  // namespace tess

namespace tess {

void ShaveGrowth(GameState& g) { g.LeastCalls.push_back("ShaveGrowth"); }

}  // namespace tess
