// The paragraphs of the research report that only an insurer receives.
#pragma once

#include "reports/research_report.h"

namespace tess {

// Growth of the insurance in force, underwriting profitability and losses,
// mortgage-securities write-downs and holdings, and the funds the insurer
// advises; written at the report's counter after the rate outlook.
void ResearchInsurer(GameState& g, ResearchText& r);

}  // namespace tess
