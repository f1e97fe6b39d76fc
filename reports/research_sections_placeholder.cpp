// Research sections not written yet: each leaves the report as it is. The
// closing section already finds the company's control, since the
// recommendation asks whether the stock is publicly traded.
#include "market/control.h"
#include "reports/research_report.h"

namespace tess {

void ResearchBanksInsurers(GameState&, ResearchText&) {}
void ResearchBankOverhead(GameState&, ResearchText&) {}
void ResearchFund(GameState&, ResearchText&) {}

void ResearchCondition(GameState& g, ResearchText& r) { CorpControl(g, r.entity); }

}  // namespace tess
