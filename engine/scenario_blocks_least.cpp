// Least versions of the scenario families still to be built: each records
// the number drawn and puts it back, so that nothing happens and the number
// stays free for a later year.
#include <initializer_list>

#include "engine/event_draw.h"
#include "engine/scenario_blocks.h"

namespace tess {
namespace {

bool NotYet(GameState& g, ScenarioRun& s, const char* family) {
  RecordCall(g, family, s.n);
  PutBack(g, s);
  return true;
}

}  // namespace

bool OddNewsScenarios(GameState& g, ScenarioRun& s) {
  if (s.n < 41 || s.n > 76) return false;
  return NotYet(g, s, "OddNewsScenarios");
}

}  // namespace tess
