// A weak bond issuer offers to swap its bonds for fewer new bonds at a
// higher coupon, due in five years; the human player at the screen who
// holds the bonds votes on it.
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "engine/news/company_events.h"
#include "market/bond_prices.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"

namespace tess {
namespace {

constexpr int32_t kLastBondHolder = 1583;

struct Recap {
  int32_t n = 0;
  int plan = 0;           // 2: one new bond for two; 3: two for three
  double coupon = 0;      // the old coupon
  double new_coupon = 0;
  int32_t due = 0;        // the old maturity year
  std::string cv;         // the convertible part of the descriptor, kept
  double price = 0;       // the bond price, % of face
};

std::string NewRatio(const Recap& r) { return r.plan == 2 ? "1" : "2"; }
std::string OldRatio(const Recap& r) { return r.plan == 2 ? "2" : "3"; }
std::string Rate(double c) { return text::Trim(text::Using("* ##.00", c)); }

// The issuer's terms qualify: enough bonds, long enough to run, a weak
// rating and too little cash to buy the bonds back.
bool Qualifies(GameState& g, Recap& r) {
  const int32_t n = r.n;
  if (!IsCorp(n) || g.ST(n) != 1 || g.JBOS(n) < 25) return false;
  const BondTerms terms = IssueTerms(g, n);
  if (terms.maturity < g.Year + 3) return false;
  CorpInfoItems(g, n);
  r.price = g.BondPrice(n).ToDouble();
  if (g.CredRating(n) > 3 || g.Cash(n) > 0.7 * g.JBOS(n) * r.price / 100) return false;
  if (terms.convertible) {
    if (g.MktValue(n) > terms.level) return false;
    const std::string& d = g.BCOUP(n);
    r.cv = text::Mid(d, 5, static_cast<long>(d.find('@')) - 4);
  }
  r.coupon = terms.coupon;
  r.due = terms.maturity;
  return r.coupon <= 10.65;
}

// Two for three when the coupon is high or the net worth can carry it; no
// plan when the net worth cannot absorb the debt given up.
bool ChoosePlan(GameState& g, Recap& r) {
  const double nw = g.NetWorth;
  const double j = g.JBOS(r.n);
  r.plan = r.coupon > 8 ? 3 : 2;
  if (nw < 0 && ((r.plan == 2 && nw + 0.5 * j < 0) || (r.plan == 3 && nw + 0.333 * j < 0))) return false;
  if (nw >= 0) r.plan = 3;
  if (r.plan == 2 && nw < 0 && nw + 0.333 * j > 0) r.plan = 3;
  r.new_coupon = r.coupon * (r.plan == 2 ? 2 : 1.5);
  return true;
}

// Who decides for holder i: a player for itself, a corporation's controller.
int32_t Decider(GameState& g, int32_t i) { return IsPlayer(i) ? i : g.Owner(i); }

template <typename F>
void ForEachHolding(GameState& g, int32_t n, F&& f) {
  for (int32_t i = 1; i <= kLastBondHolder; ++i) {
    if (g.ST(i) != 1) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k)
      if (g.BondHoldIssuer(k, i) == n) f(i, k);
  }
}

// 1: the current human player votes; 0: nobody votes; -1: another human
// player holds bonds, so the plan is not proposed.
int Voting(GameState& g, int32_t n) {
  int result = 0;
  ForEachHolding(g, n, [&](int32_t i, int32_t) {
    const int32_t p = Decider(g, i);
    if (!IsPlayer(p) || p > g.NumPlayers || g.IsComputer(p) != 0) return;
    if (p != g.PLAYER) result = -1;
    if (p == g.PLAYER && result == 0) result = 1;
  });
  return result;
}

std::string Question(GameState& g, const Recap& r) {
  const std::string cur = g.CurrencySym;
  return g.CorpName(r.n) + ", in order to improve its weak balance sheet and credit rating, is proposing a "
         "recapitalization, by issuing " + cur + NewRatio(r) + g.CurrencyUnit + " of new " + Rate(r.new_coupon) +
         "% bonds for each " + cur + OldRatio(r) + g.CurrencyUnit + " (principal amount) of its existing " +
         Rate(r.coupon) + "% bonds of " + std::to_string(r.due) + ".\n\nThe bonds are currently trading at " +
         text::Trim(text::Using("* ###.00", r.price)) + ".\n\nThe new bonds would be due in five years.\n\n"
         "DO YOU VOTE TO ACCEPT THE NEW BONDS FOR BONDS OF " + g.Sym(r.n) + " YOU OWN??";
}

// True when the player's vote rejects the plan.
bool PlayerRejects(GameState& g, const Recap& r) {
  const auto answer = AskBox(g, Question(g, r), "Proposed Recapitalization by " + g.Sym(r.n),
                             platform::Buttons::kYesNo, platform::Icon::kQuestion);
  int64_t face = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k)
    if (g.BondHoldIssuer(k, g.PLAYER) == r.n) face += g.BondHoldFace(k, g.PLAYER);
  const double h = std::round(static_cast<double>(face) / 1000);
  int t = 2;
  if (h > 0.3 * g.JBOS(r.n)) t = answer == platform::Answer::kYes ? 3 : 0;
  return 3 * g.rng.Rnd() > t;
}

std::string NewDescriptor(GameState& g, const Recap& r) {
  std::string c = Rate(r.new_coupon);
  if (c.size() < 5) c = std::string(5 - c.size(), '0') + c;
  return std::to_string(g.Year + 5) + r.cv + "@" + c;
}

// A player is paid for the fraction of a bond the swap cannot give; a
// holding swapped down to nothing is paid out.
void SwapHolding(GameState& g, const Recap& r, int32_t i, int32_t k) {
  int64_t& f = g.BondHoldFace(k, i);
  long double& cost = g.BondHoldCost(k, i);
  double part = 0;
  if (IsPlayer(i)) {
    if (r.plan == 2 && f % 2 == 1 && f > 2) part = 0.5;
    if (r.plan == 3 && f % 3 != 0 && f > 3) part = f % 3 == 1 ? 0.66667 : 0.33333;
  }
  if (part > 0) {
    const double cash = 10 * r.price * part;
    const long double basis = cost * part / static_cast<long double>(f);
    cost -= basis;
    g.Cash(i) += cash;
    g.CapGains(i) += cash - basis;
  }
  f = r.plan == 2 ? f / 2 : 2 * f / 3;
  if (f != 0) return;
  if (IsPlayer(i)) {
    g.Cash(i) += 10 * r.price;
    g.CapGains(i) += 10 * r.price - cost;
  } else {
    g.Cash(i) += 0.01 * r.price;
    g.Cash(r.n) -= 0.01 * r.price;
  }
  EmptyBondSlot(g, i, k);
}

void Accept(GameState& g, const Recap& r) {
  const int32_t n = r.n;
  g.BCOUP(n) = NewDescriptor(g, r);
  const double j = g.JBOS(n);
  g.XORD(n) += ToInt64(r.plan == 2 ? 0.5 * j : 0.33333 * j);
  g.JBOS(n) = static_cast<int32_t>(std::lround(r.plan == 2 ? 0.5 * j : 0.66667 * j));
  PakArray(g);
  ForEachHolding(g, n, [&](int32_t i, int32_t k) { SwapHolding(g, r, i, k); });
  PakArray(g);
  g.Headline = g.Sym(n) + " bondholders agree to " + NewRatio(r) + "-for-" + OldRatio(r) + " swap and recapitalization";
  AddNews(g, n, 0);
}

void Propose(GameState& g, Recap& r) {
  if (!Qualifies(g, r) || !ChoosePlan(g, r)) return;
  const int voting = Voting(g, r.n);
  if (voting < 0) return;
  if (voting == 1 && PlayerRejects(g, r)) {
    g.Headline = g.Sym(r.n) + " cancels attempt to recapitalize, after bondholders reject offer.";
    AddNews(g, r.n, 0);
    return;
  }
  Accept(g, r);
}

}  // namespace

void RecapDebt(GameState& g, int32_t n) {
  Recap r;
  r.n = n;
  Trap(g, "RecapDebt", [&] { Propose(g, r); }, [&] { return "  ISSUER = # " + text::Str(n); });
}

}  // namespace tess
