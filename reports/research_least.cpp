// Least versions until the research screens are built: each tells the
// player so.
#include "reports/research.h"

#include "shell/not_built.h"

namespace tess {

void ResearchReport(GameState& g) { NotInThisVersion(g, "The research report"); }

void Profiles(GameState& g, int32_t) { NotInThisVersion(g, "The financial profile"); }

}  // namespace tess
