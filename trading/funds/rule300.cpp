// The rules a fund holding stocks is held to three times a quarter: it
// sells holdings that became dangerous and trims those too large for it,
// repays bank debt beyond what the 300% rule allows, and buys back cheap
// bonds or raises a little capital. A run stops after three forced sales.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate_issues.h"
#include "engine/finance/corporate_services.h"
#include "engine/finance/liquidity.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/funds.h"
#include "trading/market_steps.h"
#include "trading/funds/fund_slots.h"

namespace tess {
namespace {

constexpr int kSalesPerRun = 3;

// One run over the funds: the forced sales so far and the flag that makes
// later sales small once one was made for want of cash against debt.
struct Run {
  int sales = 0;
  bool debt_sale = false;
  bool over() const { return sales == kSalesPerRun; }
};

int32_t FirstFund(int32_t cocnt) {
  if (cocnt > 300 && cocnt < 800) return 1589;
  if (cocnt > 800) return 1594;
  return 1581;
}

int StockPositions(const GameState& g, int32_t F) {
  int n = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) n += g.HoldCorp(k, F) != 0 ? 1 : 0;
  return n;
}

void Sell(GameState& g, Run& run, int32_t F, int32_t S, double points) {
  g.PassVal1 = F;
  g.PassVal2 = points;
  g.PassVal3 = 2;
  SellOff(g, S);
  ++run.sales;
}

// Sells part of the holding in slot k: nothing when it is 10 percent or
// less, the fund has no debt and the stake is below 30 % of its assets.
void SaleStep(GameState& g, Run& run, int32_t F, int32_t k, double c) {
  const auto p = static_cast<double>(g.HoldShares(k, F));
  if (p <= 10 && g.TotalDebt <= 0 && c < 0.3) return;
  Sell(g, run, F, g.HoldCorp(k, F), p > 10 && !run.debt_sale ? 5 : 1);
}

// The first holding of a storyline company or of one rated D or worse is
// sold whole.
void DangerousHolding(GameState& g, Run& run, int32_t F) {
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t S = g.HoldCorp(k, F);
    if (S <= 10) continue;
    const bool storyline = S == std::abs(g.AsbestosCorp) || S == std::abs(static_cast<int32_t>(g.SuperfundCorp));
    if (!storyline && g.CredRating(S) > 1) continue;
    Sell(g, run, F, S, static_cast<double>(g.HoldShares(k, F)));
    g.Headline = g.Sym(F) + " dumps holdings of " + g.Sym(S) + " due to " +
                 (storyline ? "environmental liabilities" : "its precarious financial situation");
    AddNews(g, F, S);
    return;
  }
}

// The first holding above 10 percent is sold down.
void OversizedHolding(GameState& g, Run& run, int32_t F) {
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.HoldCorp(k, F) <= 10 || g.HoldShares(k, F) <= 10) continue;
    SaleStep(g, run, F, k, 0);
    return;
  }
}

// Bank debt beyond a third of net worth is repaid, when the fund can.
void Rule300(GameState& g, int32_t F) {
  CorpInfoItems(g, F);
  const double rate = g.ExchRate;
  const double debt = g.TotalDebt;
  if (debt <= 10 * rate || g.NetWorth >= 3 * debt || g.Loan(F) <= 0 || g.CredRating(F) < 2) return;
  double X = debt - g.NetWorth * 0.3333;
  if (X <= 5 * rate) return;
  X = std::min(X, static_cast<double>(g.Loan(F)));
  const int32_t bank = g.CurLender;
  g.Cash(F) -= X;
  g.Loan(F) -= X;
  g.Cash(bank) += X;
  const bool short_of_cash = g.Cash(F) < 0;
  g.Headline = g.Sym(F) + " in violation of 300% Rule, forced to reduce bank loan" +
               (short_of_cash ? " and sell assets" : "");
  AddNews(g, F, 0);
  if (short_of_cash) StockLiq(g, F);
  CorpInfoItems(g, F);
}

bool BondsDueSoon(const GameState& g, int32_t F) {
  return text::Val(text::Left(g.BCOUP(F), 4)) < g.Year + 5;
}

// The largest holding (slot L) is trimmed when it weighs too much in the
// fund's assets, or when cash runs short against the debt. False when the
// fund is done for this run (no assets or no value to weigh). The slot was
// found before the loan repayment, whose forced sales may have emptied it:
// an empty slot has no value.
bool Concentration(GameState& g, Run& run, int32_t F, int32_t L) {
  const int32_t S = g.HoldCorp(L, F);
  if (S == 0) return false;
  const double V = g.MktValue(S) * static_cast<double>(g.HoldShares(L, F));
  if (g.TotalAssets <= 0 || V <= 0) return false;
  const double c = V / g.TotalAssets;
  const double debt = g.TotalDebt;
  const double cash = g.Cash(F);
  if (c > 0.25) {
    SaleStep(g, run, F, L, c);
  } else if (c > 0.2) {
    if (debt > 0 && (cash < 0.25 * debt || (g.JBOS(F) > 0 && cash < 0.8 * g.JBOS(F) && BondsDueSoon(g, F)) ||
                     g.Loan(F) > 100))
      SaleStep(g, run, F, L, c);
  } else if (debt > 0 && cash < 0.4 * debt) {
    run.debt_sale = true;
    SaleStep(g, run, F, L, c);
  }
  return true;
}

// A fund with cash to spare buys back bonds priced below 90; one short of
// cash may issue a little stock, once in a while.
void BondsAndCapital(GameState& g, int32_t F) {
  const double rate = g.ExchRate;
  if (g.BondFaceTotal > 0 && g.CredRating(F) > 2 && g.Cash(F) > 200 * rate && g.Loan(F) == 0 &&
      g.BondPrice(F).ToDouble() < 90) {
    g.PassVal3 = -1;
    BondBuyBack(g, F);
    g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
    return;
  }
  if (g.Cash(F) >= 0.05 * g.TotalAssets || g.CredRating(F) < 4 || g.CredRating(F) > 6) return;
  if (RecentIssuerCheck(g, F) == 1 || 10 * g.rng.Rnd() <= 9) return;
  const auto slot = static_cast<int32_t>(g.rng.Range(1, 10));
  if (g.RecentIssuer(slot) != 0) return;
  g.RecentIssuer(slot) = F;
  g.PassVal1 = 10 + static_cast<double>(g.rng.Range(3, 12));
  PubStockIssue(g, F, 1);
}

// One fund's turn; false when the run is over.
bool Fund(GameState& g, Run& run, int32_t F) {
  if (g.ST(F) != 1 || g.IndNum(F) != kFundIndustry || StockPositions(g, F) < 5) return true;
  if (g.Quarter == 3 && g.COCNT > 1280) RecentIssuerDrop(g, F);
  DangerousHolding(g, run, F);
  int32_t L = 0;
  if (F >= funds::kFirstStockFund) {
    OversizedHolding(g, run, F);
    L = LargestHoldingSlot(g, F);
    run.debt_sale = false;
    if (run.over()) return false;
    if (L == 0) return true;
  } else if (run.over()) {
    return false;
  }
  Rule300(g, F);
  if (L > 0 && !Concentration(g, run, F, L)) return !run.over();
  BondsAndCapital(g, F);
  return !run.over();
}

}  // namespace

void Check300Rule(GameState& g) {
  int32_t F = 0;
  Trap(
      g, "Check300Rule",
      [&] {
        Run run;
        for (F = FirstFund(g.COCNT); F <= kMaxEntity; ++F)
          if (!Fund(g, run, F)) return;
      },
      nullptr, [&] { return F; });
}

}  // namespace tess
