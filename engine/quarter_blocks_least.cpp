// Placeholders until the blocks are built: each records its name when its
// own condition lets it act, and does nothing else.
#include "engine/quarter_blocks.h"

namespace tess {
namespace {

void Record(GameState& g, const char* block) { g.LeastCalls.emplace_back(block); }
bool Active(GameState& g, const TickContext& t) { return g.ST(t.N) == 1; }

}  // namespace

void EconomyBlock(GameState& g, TickContext&) {
  for (int32_t c : {291, 581, 871, 1161, 1451})
    if (g.COCNT == c) Record(g, "EconomyBlock");
}
void InterimCalcs(GameState& g, TickContext&) { Record(g, "InterimCalcs"); }
void CorpEventsBlock(GameState& g, TickContext&) { Record(g, "CorpEventsBlock"); }
void CorpMovesBlock(GameState& g, TickContext&) { Record(g, "CorpMovesBlock"); }
void SpendLevelBlock(GameState& g, TickContext&) { Record(g, "SpendLevelBlock"); }
void TurnaroundNews(GameState& g, TickContext&) { Record(g, "TurnaroundNews"); }
void SpendingBlock(GameState& g, TickContext&) { Record(g, "SpendingBlock"); }
void QuarterCloseBlock(GameState& g, TickContext& t) {
  if (Active(g, t)) Record(g, "QuarterCloseBlock");
}
void PeriodResetBlock(GameState& g, TickContext& t) {
  if (Active(g, t) && t.N >= 86) Record(g, "PeriodResetBlock");
}
void SummaryBlock(GameState& g, TickContext&) { Record(g, "SummaryBlock"); }
void TaxBlock(GameState& g, TickContext&) { Record(g, "TaxBlock"); }
void EarningsBlock(GameState& g, TickContext& t) {
  if (Active(g, t)) Record(g, "EarningsBlock");
}
void FundDistBlock(GameState& g, TickContext&) { Record(g, "FundDistBlock"); }
void CashShortBlock(GameState& g, TickContext&) { Record(g, "CashShortBlock"); }
void SecurityIssueBlock(GameState& g, TickContext&) { Record(g, "SecurityIssueBlock"); }
void BondInterestBlock(GameState& g, TickContext&) { Record(g, "BondInterestBlock"); }
void DebtMaturityBlock(GameState& g, TickContext&) { Record(g, "DebtMaturityBlock"); }
void BankBlock(GameState& g, TickContext&) { Record(g, "BankBlock"); }
void InsurerBlock(GameState& g, TickContext&) { Record(g, "InsurerBlock"); }
void NewEntrantBlock(GameState& g, TickContext&) { Record(g, "NewEntrantBlock"); }

}  // namespace tess
