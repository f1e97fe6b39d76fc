// Research sections not written yet: each leaves the report as it is.
#include "reports/research_report.h"

namespace tess {

void ResearchSubsidiary(GameState&, ResearchText&) {}
void ResearchOperations(GameState&, ResearchText&) {}
void ResearchManagement(GameState&, ResearchText&) {}

}  // namespace tess
