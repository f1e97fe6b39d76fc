// Fresh capital for a troubled bank under a corporate controller: from a
// parent that owns all of it, or through a private placement with its
// largest holder or a public stock offering.
#include <set>
#include <string>

#include "core/entity_ranges.h"
#include "engine/banks/bank_liquidity.h"
#include "engine/finance/corporate_issues.h"
#include "engine/news/company_events.h"
#include "market/bond_prices.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"

namespace tess {
namespace {

constexpr int kAttempts = 50;
// The parent's injection is a fixed sum, not scaled by the exchange rate.
constexpr double kInjection = 3000;

// What CorpControl told of the bank before anyone else was valued.
struct Control {
  int32_t wholly = 0;
  int32_t largest = 0;
  int32_t public_pct = 0;
  int32_t pct = 0;  // the controller's percentage
};

bool Eligible(GameState& g, int32_t b) {
  if (g.ST(b) != 1 || g.Owner(b) < 11) return false;
  CorpInfoItems(g, b);
  if (g.CredRating(b) < 2 || g.CredRating(b) > g.RescueRatingLimit) return false;
  return g.JBOS(b) <= 0 || !IssueTerms(g, b).convertible;
}

Control ReadControl(GameState& g, int32_t b) {
  CorpControl(g, b);
  return {g.WhollyOwner, g.LargestHolder, g.PublicPct, g.CtrlCount};
}

bool ParentRescue(GameState& g, int32_t b, const Control& c) {
  const int32_t p = c.wholly;
  if (g.Owner(b) <= 10 || p <= 10) return false;
  CorpInfoItems(g, p);
  const int32_t k = HoldingSlot(g, p, b);
  if (g.BorrowPower <= 6000 * g.ExchRate || k <= 0) return false;
  g.Cash(p) -= kInjection;
  g.Cash(b) += kInjection;
  g.HoldCost(k, p) += kInjection;
  g.Headline = g.Sym(b) + " receives badly needed capital injection from " + g.Sym(p);
  AddNews(g, b, p);
  return true;
}

// A private placement with the largest holder: 5 or 10 % of new stock at
// 95 % of value.
struct Placement {
  int32_t pct = 0;  // 0 when the largest holder takes none
  double price = 0;
};

// The placement the largest holder can take: it must be under a
// corporation's control, hold the bank, and have the credit to borrow what
// its cash lacks; the bank must not be a recent issuer and keep 5 % in
// public hands.
Placement PlacementTerms(GameState& g, int32_t b, const Control& c) {
  const int32_t p = c.largest;
  if (p <= 10 || g.Owner(p) <= 10 || RecentIssuerCheck(g, b) != 0) return {};
  const double a = 5 * g.MktValue(b) * 0.95;
  CorpInfoItems(g, p);
  if (g.BorrowPower <= 1.5 * a || HoldingSlot(g, p, b) <= 0 || c.public_pct < 5) return {};
  if (g.BorrowPower > 3 * a) return {10, 2 * a};
  return {5, a};
}

// One bank's offering, placed privately when the largest holder takes it;
// true when it counts as a rescue. A placement the bank may not make now is
// no rescue and changes nothing.
bool Offering(GameState& g, int32_t b, const Control& c) {
  if (RecentIssuerCheck(g, b) == 1) return false;
  const Placement placement = PlacementTerms(g, b, c);
  const bool placed = placement.pct > 0;
  if (placed) {
    if (!PlaceStock(g, b, placement.pct, c.largest, placement.price)) return false;
  } else {
    g.PassVal1 = text::CInt(15 * g.rng.Rnd() + 10);
    PubStockIssue(g, b, 1);
  }
  if (g.CtrlCount > 19) {
    CorpControl(g, b);
    if (g.CtrlCount == c.pct) return false;
  }
  ListIssuerAtRandom(g, placed ? -b : b);
  return true;
}

// One draw; true when the call is over.
bool TryBank(GameState& g, int32_t b) {
  if (!Eligible(g, b)) return false;
  const Control c = ReadControl(g, b);
  if (ParentRescue(g, b, c)) return true;
  if (!Offering(g, b, c)) return false;
  --g.RescueRatingLimit;
  return true;
}

}  // namespace

void BankCapital(GameState& g) {
  if (g.RescueRatingLimit < 6) g.RescueRatingLimit = 6;
  int left = kAttempts;
  Trap(
      g, "BankCapital",
      [&] {
        std::set<int32_t> drawn;
        for (; left > 0; --left) {
          const auto b = static_cast<int32_t>(g.rng.Range(kFirstBank, kLastBank));
          if (!drawn.insert(b).second) continue;
          if (TryBank(g, b)) return;
        }
        if (g.RescueRatingLimit < 10) ++g.RescueRatingLimit;
      },
      [&] { return "  ISSUER = # " + text::Str(static_cast<int32_t>(left)); });
}

}  // namespace tess
