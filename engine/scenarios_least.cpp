// Least versions until the scenario draw and the monetary year are built:
// they record their calls; no scenario happens, so the effect code is 0.
#include "engine/scenarios.h"

namespace tess {

int32_t NewYrScen(GameState& g) {
  RecordCall(g, "NewYrScen");
  return 0;
}

void NewYearSets(GameState& g, int32_t code) { RecordCall(g, "NewYearSets", code); }

}  // namespace tess
