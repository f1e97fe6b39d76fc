// Companies without an operating business: a tiny shell winds itself up or
// is revived, a small one merges into a larger company, and a larger one
// may re-enter an operating industry.
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/merger.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/corp_summary.h"
#include "market/control.h"
#include "market/vacate.h"
#include "market/valuation.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/strings.h"
#include "trading/player_stake.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

constexpr double kShellLimit = 30;       // U.S. millions of assets and of liabilities
constexpr double kPartnerSize = 35;      // below this a company looks for a partner
constexpr double kReentryCredit = 3000;  // U.S. millions of credit, or
constexpr double kReentryCash = 4000;    // of cash, that a re-entry needs
constexpr double kReentryDemand = 100000;
constexpr int32_t kLastHoldingReentry = 1500;

// A shell nobody but the public holds, with nothing in it and no debt
// beyond a small loan. Leaves its lender in `lender`.
bool IsIdleShell(GameState& g, int32_t N, int32_t& lender) {
  if (g.ST(N) != 1 || N < kFirstCompany || g.IndNum(N) != kHoldingIndustry) return false;
  if (GetShortData(g, N, 0) == 2) return false;
  CorpInfoItems(g, N);
  lender = g.CurLender;
  const double limit = kShellLimit * g.ExchRate;
  if (g.TotalAssets > limit || g.TotalAssets - g.NetWorth > limit) return false;
  if (g.JBOS(N) > 0 || g.StockPortVal > 0) return false;
  CorpControl(g, N);
  return g.PublicPct == 100 && PlayerWithStake(g, N) == 0;
}

void Revive(GameState& g, int32_t N) {
  g.Cash(N) += 300 + 500 * g.rng.Rnd();
  g.MktValue(N) = 8 + 5 * g.rng.Rnd();
  ChartsInsert(g, N);
}

// The cash goes to the bank against the loan; the rest of the loan is
// written off against the lender's bad-debt reserve.
void WindUp(GameState& g, int32_t N, int32_t lender) {
  g.GR(N) = 0;
  g.MgmtQuality(N) = 0;
  g.SpendRate(N) = 0;
  g.Shares(N) = 1;
  if (g.Cash(N) > 0) {
    g.Loan(N) -= g.Cash(N);
    if (IsBank(g.BA(N))) g.Cash(g.BA(N)) += g.Cash(N);
  }
  g.Cash(N) = 0;
  if (g.Loan(N) > 0 && IsCorp(lender)) g.BadDebtReserve(lender) -= g.Loan(N);
  g.Loan(N) = 0;
  SetSummary(g, N, "");
  g.ST(N) = 2;
  CleanCo(g, N);
  if (g.ActiveCorps > 0) --g.ActiveCorps;
  g.Headline = g.Sym(N) + " has ceased operations and voluntarily liquidated.";
  AddNews(g, N, 0);
  LetGoOfGoneCompany(g, N);
}

bool Partner(GameState& g, int32_t N, int32_t k) {
  if (g.ST(k) != 1 || k == N || g.MktValue(k) <= g.MktValue(N) || g.IndNum(k) == kFundIndustry) return false;
  if (!(g.rng.Rnd() * 5 <= 1)) return false;
  const int32_t owner = g.Owner(k);
  if (owner > 0 && owner != k && owner != N) return false;
  CorpInfoItems(g, k);
  return g.NetWorth >= 10;
}

void MergeIntoPartner(GameState& g, int32_t N) {
  for (int32_t k = kFirstCompany; k <= kMaxEntity; ++k) {
    if (!Partner(g, N, k)) continue;
    int32_t a = N, t = k, mode = 2, premium = 0;
    ExecuteMerger(g, a, t, mode, premium);
    return;
  }
}

// The industry of the neighbouring slots when both share one (announced),
// else one drawn at random.
int32_t ReentryIndustry(GameState& g, int32_t N, bool& announced) {
  announced = false;
  if (N >= kFirstCompany + 1 && N < kFirstHoldingSlot - 1) {
    const int32_t i = g.IndNum(N - 1);
    if (i == g.IndNum(N + 1) && i >= 3 && i <= 69) {
      announced = true;
      return i;
    }
  }
  return static_cast<int32_t>(g.rng.Range(3, 69));
}

void Reenter(GameState& g, int32_t N) {
  const bool holding_slot = N >= kFirstHoldingSlot && N <= kLastHoldingReentry;
  if (holding_slot && !(g.rng.Rnd() * 25 <= 1)) return;
  if (g.CreditAvail <= kReentryCredit * g.ExchRate && g.Cash(N) <= kReentryCash * g.ExchRate) return;
  bool announced = false;
  const int32_t i = ReentryIndustry(g, N, announced);
  if (static_cast<double>(g.IndDemand(i)) < kReentryDemand * g.ExchRate) return;
  g.IndNum(N) = i;
  const double assets = ToInt64(g.ExchRate * ToInt64(2000 + 1000 * g.rng.Rnd()));
  g.WorkingCapital(N) = assets;
  g.Cash(N) -= assets;
  g.GR(N) = 20;
  if (announced) {
    g.Headline = g.Sym(N) + " re-enters " + text::MixedCase(g.IndName(i)) + " industry.";
    AddNews(g, 0, 0);
  }
  if (holding_slot && g.TaxLossCarry(N) < 0) g.TaxLossCarry(N) = 0;
}

}  // namespace

void KillSmallCo(GameState& g, int32_t N) {
  Trap(g, "KillSmallCo", [&] {
    int32_t lender = 0;
    if (!IsIdleShell(g, N, lender)) return;
    if (g.Cash(N) > g.Loan(N)) Revive(g, N);
    else WindUp(g, N, lender);
  }, {}, [N] { return N; });
}

void HCAction(GameState& g, int32_t N) {
  Trap(g, "HC Action", [&] {
    if (!(g.rng.Rnd() * 15 <= 1) || g.ST(N) != 1) return;
    CorpInfoItems(g, N);
    if (g.NetWorth < 10) return;
    if (g.MktValue(N) < kPartnerSize) MergeIntoPartner(g, N);
    else Reenter(g, N);
  }, {}, [N] { return N; });
}

}  // namespace tess
