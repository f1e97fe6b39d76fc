// Research sections not written yet: each leaves the report as it is.
#include "reports/research_report.h"

namespace tess {

void ResearchSubsidiary(GameState&, ResearchText&) {}
void ResearchBanksInsurers(GameState&, ResearchText&) {}
void ResearchOperations(GameState&, ResearchText&) {}
void ResearchBankOverhead(GameState&, ResearchText&) {}
void ResearchManagement(GameState&, ResearchText&) {}
void ResearchFund(GameState&, ResearchText&) {}

}  // namespace tess
