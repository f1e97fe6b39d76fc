// Research sections not written yet: each leaves the report as it is. The
// closing section already finds the company's control, since the
// recommendation asks whether the stock is publicly traded.
#include "market/control.h"
#include "reports/research_report.h"

namespace tess {

void ResearchSubsidiary(GameState&, ResearchText&) {}
void ResearchOperations(GameState&, ResearchText&) {}
void ResearchManagement(GameState&, ResearchText&) {}

void ResearchCondition(GameState& g, ResearchText& r) { CorpControl(g, r.entity); }

}  // namespace tess
