// The five small blocks of a tick: dead holdings, loan repayment, the
// management-change lists, the random sell-off and the junk-bond trading.
#include "core/industry_codes.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/tick_steps.h"
#include "market/market_tables.h"
#include "text/numbers.h"

namespace tess {

// Acts on COCNT, not t.N. A slot survives only with a company number above 0, a nonzero share
// count and a held entity of status 1; others are zeroed in place, so gaps can remain between
// holdings.
void PurgeDeadHoldings(GameState& g, TickContext& t) {
  t.LABEL = "25350";
  const int32_t n = g.COCNT;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t held = g.HoldCorp(k, n);
    if (held > 0 && g.HoldShares(k, n) != 0 && g.ST(held) == 1) continue;
    g.HoldCorp(k, n) = 0;
    g.HoldShares(k, n) = 0;
  }
}

void LoanRepayBlock(GameState& g, TickContext& t) {
  t.LABEL = "25900";
  // Cleared before the early return, so a tick without a repayment leaves 0 here.
  t.REPAID = 0;
  if (g.Loan(t.N) == 0 || g.IndNum(t.N) == kBankIndustry) return;
  t.REPAID = LoanPrin(g, t.N, t.RATING);
  g.Cash(g.CurLender) += t.REPAID;
  g.Cash(t.N) -= t.REPAID;
  g.Loan(t.N) -= t.REPAID;
  if (g.Loan(t.N) < 0) g.Loan(t.N) = 0;
}

void MgmtChangeBlock(GameState& g, TickContext& t) {
  t.LABEL = "35000";
  // Entries take five characters: AAAA/BBBB/ becomes BBBB/, and a text with nothing after its
  // first entry becomes the placeholder.
  const std::string next = g.MgmtChangeText.size() < 6 ? "XXXX/" : g.MgmtChangeText.substr(5);
  if (g.Quarter == 2 || g.Quarter == 4) {
    g.MgmtChangeText = next;
    return;
  }
  if (g.Quarter != 1 && g.Quarter != 3) return;
  if (g.MgmtChangeQueue.size() >= 5) {
    CheckMgmtChange(g);
    return;
  }
  g.MgmtChangeQueue.clear();
  if (g.MgmtChangeText.size() > 15) g.MgmtChangeText = next;
}

void SellOffBlock(GameState& g, TickContext& t) {
  t.LABEL = "35900";
  t.N = 0;
  g.PassVal1 = 0;
  g.PassVal2 = 0;
  g.PassVal3 = 2;
  SellOff(g, t.N);
  // SellOff ran with entity 0; blocks that follow act on t.N, so the tick's entity is put back.
  t.N = g.COCNT;
}

void JunkTradeBlock(GameState& g, TickContext& t) {
  t.LABEL = "35925  Co.=" + text::Str(t.N) + " SYM$=" + g.Sym(t.N);
  if (g.COCNT >= kFirstCorp && g.COCNT < kFirstCompany) RandTradeJunk(g, g.COCNT);
}

}  // namespace tess
