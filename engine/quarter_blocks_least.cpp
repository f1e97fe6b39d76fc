// Placeholders until the blocks are built: each records its name when its
// own condition lets it act, and does nothing else, except that the
// corporate moves round the dividend rate and note it for the quarter's
// close.
#include "engine/quarter_blocks.h"
#include "text/numbers.h"

namespace tess {
namespace {

void Record(GameState& g, const char* block) { RecordCall(g, block); }

}  // namespace

void EconomyBlock(GameState& g, TickContext&) {
  for (int32_t c : {291, 581, 871, 1161, 1451})
    if (g.COCNT == c) Record(g, "EconomyBlock");
}
void InterimCalcs(GameState& g, TickContext&) { Record(g, "InterimCalcs"); }
void CorpEventsBlock(GameState& g, TickContext&) { Record(g, "CorpEventsBlock"); }
void CorpMovesBlock(GameState& g, TickContext& t) {
  Record(g, "CorpMovesBlock");
  if (g.ST(t.N) != 1) return;
  if (g.DV(t.N) > 0) g.DV(t.N) = text::RoundHalfEven(100 * g.DV(t.N)) * 0.01;
  t.DividendBefore = g.DV(t.N);
}
void SpendLevelBlock(GameState& g, TickContext&) { Record(g, "SpendLevelBlock"); }
void TurnaroundNews(GameState& g, TickContext&) { Record(g, "TurnaroundNews"); }
void SpendingBlock(GameState& g, TickContext&) { Record(g, "SpendingBlock"); }
void CashShortBlock(GameState& g, TickContext&) { Record(g, "CashShortBlock"); }
void SecurityIssueBlock(GameState& g, TickContext&) { Record(g, "SecurityIssueBlock"); }
void BondInterestBlock(GameState& g, TickContext&) { Record(g, "BondInterestBlock"); }
void DebtMaturityBlock(GameState& g, TickContext&) { Record(g, "DebtMaturityBlock"); }
void BankBlock(GameState& g, TickContext&) { Record(g, "BankBlock"); }
void InsurerBlock(GameState& g, TickContext&) { Record(g, "InsurerBlock"); }
void NewEntrantBlock(GameState& g, TickContext&) { Record(g, "NewEntrantBlock"); }

}  // namespace tess
