// The first rungs of the ladder that puts an overdrawn corporation right
// (its equipment, the credit line, its futures), the draw on an entity's
// credit line, and the capital a parent puts into a subsidiary that needs it.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/finance/corporate_services.h"
#include "engine/finance/liquidity.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/strings.h"
#include "trading/futures.h"

namespace tess {
namespace {

// Entities swept: insurers, companies and funds; players and banks are not.
constexpr int32_t kFirstSwept = 86;

bool Operating(GameState& g, int32_t n) { return g.IndNum(n) >= 3 && g.IndNum(n) < kHoldingIndustry; }

void CloseFutures(GameState& g, int32_t N) {
  int32_t marked = N;
  MarkFuturesToMarket(g, marked);
  if (g.Cash(N) >= 0 || g.CommodMargin(N) == 0) return;
  const int32_t closed = CashInFutures(g, N, 1, 1);
  if (closed > 0) g.Headline = g.Sym(N) + " forced to liquidate futures contract" + (closed > 1 ? "s" : "");
  AddNews(g, N, 0);
}

// An operating company first covers the overdraft from its equipment when
// that exceeds the overdraft by 70 %.
void PutRight(GameState& g, int32_t N) {
  if (Operating(g, N) && g.BusinessAssets(N) > -1.7 * g.Cash(N)) {
    g.BusinessAssets(N) += g.Cash(N);
    g.Cash(N) = 0;
  }
  if (g.Cash(N) < 0) DrawCredit(g, N);
  if (g.Cash(N) < 0) CloseFutures(g, N);
}

// On its own turn an insurer or company draws a little more than its
// overdraft: a share of its reserves or working capital, or of its value
// when that is larger.
double ExtraDraw(GameState& g, int32_t E) {
  double extra = 0;
  if (g.IndNum(E) == kInsurerIndustry) extra = (0.015 + 0.015 * g.rng.Rnd()) * g.PolicyReserves(E);
  else if (g.WorkingCapital(E) > 0) extra = (0.015 + 0.015 * g.rng.Rnd()) * g.WorkingCapital(E);
  if (g.MktValue(E) > extra) extra = (0.5 + 0.5 * g.rng.Rnd()) * g.MktValue(E);
  return std::min(extra, g.CreditAvail);
}

double Draw(GameState& g, int32_t E) {
  if (g.ST(E) != 1 || IsBank(E) || g.IndNum(E) == kBankIndustry) return 0;
  CorpInfoItems(g, E);
  if (g.CreditAvail <= 0) return 0;
  double draw = std::min(std::max(-g.Cash(E), 0.0), g.CreditAvail);
  g.CreditAvail -= draw;
  if (g.COCNT == E && E >= kFirstInsurer && g.CreditAvail > 0) {
    const double extra = ExtraDraw(g, E);
    g.CreditAvail -= extra;
    draw += extra;
  }
  g.Cash(E) += draw;
  g.Loan(E) += draw;
  if (E >= kFirstCorp && IsBank(g.CurLender)) g.Cash(g.CurLender) -= draw;
  return draw;
}

// Whether the subsidiary qualifies for fresh capital from the parent.
bool NeedsCapital(GameState& g, int32_t P, int32_t S) {
  const double x = g.ExchRate;
  const double carry = g.TaxLossCarry(S);
  if (g.IndNum(S) >= 3 && g.TaxLossCarry(P) < 0) return false;
  if (g.IndNum(S) == kHoldingIndustry && carry >= 0) return false;
  if (Operating(g, S)) {
    const bool short_and_growing = g.Cash(S) <= 0.2 * g.WorkingCapital(S) && g.GR(S) >= 12;
    if (!short_and_growing && carry > -300 * x) return false;
  }
  return !(g.WorkingCapital(S) > 10000 * x && carry >= 0);
}

void InfusionHeadline(GameState& g, int32_t P, int32_t S, double amount) {
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  const std::string money = text::Trim(g.CurrencySym) + text::Trim(text::Using("###,", amount)) + " " +
                            g.MillionWord + "illion";
  if (3 * g.rng.Rnd() > 1)
    g.Headline = g.Sym(S) + " receives capital infusion of " + money + " from " + g.Sym(P);
  else
    g.Headline = g.Sym(P) + " injects " + money + " of capital into " + g.Sym(S);
  AddNews(g, S, P);
}

void Infuse(GameState& g, int32_t P, int32_t S) {
  if (!NeedsCapital(g, P, S)) return;
  const double amount = std::round(g.ExchRate * (500 + 50 * g.rng.Range(0, 20)));
  const double spare = Operating(g, P) ? g.Cash(P) - 0.2 * g.WorkingCapital(P) : g.Cash(P);
  if (amount > spare) return;
  g.PassVal3 = amount;
  AdjIndexDivisor(g, S, 0);
  g.Cash(S) += amount;
  g.Cash(P) -= amount;
  g.MktValue(S) += 0.008 * amount;
  ChartsInsert(g, S);
  const int32_t k = HoldingSlot(g, P, S);
  if (k != 0) g.HoldCost(std::abs(k), P) += amount;
  InfusionHeadline(g, P, S, amount);
}

}  // namespace

void NegCash(GameState& g) {
  int32_t N = kFirstSwept;
  Trap(
      g, "NegCash",
      [&] {
        for (; N <= kMaxEntity; ++N)
          if (g.ST(N) == 1 && g.Cash(N) < 0) PutRight(g, N);
      },
      {}, [&] { return N; });
}

double DrawCredit(GameState& g, int32_t entity) {
  double drawn = 0;
  Trap(g, "DrawCredit", [&] { drawn = Draw(g, entity); }, {}, [] { return 0; });
  return drawn;
}

void Infusion(GameState& g, int32_t parent, int32_t subsidiary) {
  if (parent < kFirstCorp || subsidiary < kFirstCompany || g.ST(subsidiary) != 1 ||
      g.IndNum(subsidiary) == kFundIndustry)
    return;
  Trap(g, "Infusion", [&] { Infuse(g, parent, subsidiary); }, {}, [&] { return subsidiary; });
}

}  // namespace tess
