// Least versions until the management drift and the industry grades are
// built: each notes its call and changes nothing.
#include "engine/estimates.h"

namespace tess {

void MgmtDrift(GameState& g) { RecordCall(g, "MgmtDrift"); }

void AnalystGrades(GameState& g) { RecordCall(g, "AnalystGrades"); }

}  // namespace tess
