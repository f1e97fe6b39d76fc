#include "engine/finance/subsidiary_bonds.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/entity_ranges.h"
#include "engine/finance/bond_issues.h"
#include "engine/finance/corporate_services.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr int32_t kLastHolder = 1583;

enum State { kOpen = 0, kResolved = 1, kParentFree = 2 };

// An issue's face outstanding is a 32-bit cell of the saved game. Two issues
// whose faces together would pass it stay apart: neither the fold at par nor
// the exchange takes place, and the bondholders block the liquidation.
bool FitsOneIssue(double face) { return face <= std::numeric_limits<int32_t>::max(); }

// What the two companies' valuations say about their issues.
struct Issues {
  int32_t P = 0, T = 0;
  double t_public = 0, t_price = 0, t_credit = 0;
  double p_public = 0, p_price = 0, p_credit = 0;
  int32_t better = 0;  // the better-rated issuer, 0 when neither is

  bool TAllPublic(GameState& g) const { return g.JBOS(T) == t_public; }
  bool PAllPublic(GameState& g) const { return g.JBOS(P) == p_public; }
};

void Post(GameState& g, const std::string& text, int32_t first, int32_t second) {
  g.Headline = text;
  AddNews(g, first, second);
}

bool PlayerHolds(GameState& g, int32_t company) {
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    const int32_t k = FindBondSlot(g, p, company);
    if (k > 0 && g.BondHoldIssuer(k, p) == company) return true;
  }
  return false;
}

// Borrows `amount` for n from its lending bank.
void Borrow(GameState& g, int32_t n, double amount) {
  g.Loan(n) += amount;
  g.Cash(n) += amount;
  if (g.BA(n) >= kFirstCorp) g.Cash(g.BA(n)) -= amount;
}

// The parent without bonds of its own takes the subsidiary's issue over.
void TakeOver(GameState& g, int32_t P, int32_t T) {
  g.JBOS(P) = g.JBOS(T);
  g.BCOUP(P) = g.BCOUP(T);
  for (int32_t h = 1; h <= kLastHolder; ++h) {
    if (h == P) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (g.BondHoldIssuer(k, h) != T) continue;
      g.BondHoldIssuer(k, h) = P;
      break;
    }
  }
  const std::string coupon = CouponText(g.BCOUP(T));
  ClearIssue(g, T);
  Post(g, g.Sym(P) + " assumes " + coupon + "% bonds of liquidated subsidiary " + g.Sym(T) + ".", 0, 0);
}

Issues Survey(GameState& g, int32_t P, int32_t T) {
  Issues s{.P = P, .T = T};
  s.t_public = static_cast<double>(g.BondFaceTotal);
  s.t_price = static_cast<double>(g.BondPrice(T));
  s.t_credit = g.CreditAvail;
  CorpInfoItems(g, P);
  s.p_public = static_cast<double>(g.BondFaceTotal);
  if (g.JBOS(P) > 0) s.p_price = static_cast<double>(g.BondPrice(P));
  s.p_credit = g.CreditAvail;
  if (PlayerHolds(g, P)) s.p_public = 0;
  if (PlayerHolds(g, T)) s.t_public = 0;
  if (g.JBOS(P) > 0 && g.CredRating(P) != g.CredRating(T)) s.better = g.CredRating(P) > g.CredRating(T) ? P : T;
  return s;
}

// n pays for its whole public issue and books the discount (or premium).
void RetireIssue(GameState& g, int32_t n, double face, double cost) {
  g.Cash(n) -= cost;
  g.XORD(n) += static_cast<int64_t>(text::RoundHalfEven(face - cost));
  ClearIssue(g, n);
}

// T buys its whole public issue back, at most at 105, with its credit and
// the parent's money.
State SubsidiaryBuysBack(GameState& g, const Issues& s) {
  const int32_t P = s.P, T = s.T;
  const double cost = s.t_public * std::min(s.t_price, 105.0) / 100;
  if (!(g.Cash(T) + s.t_credit + s.p_credit + g.Cash(P) > cost)) return kOpen;
  Borrow(g, T, s.t_credit);
  if (g.Cash(T) < cost) {
    const double shortfall = cost - g.Cash(T);
    g.Cash(T) += shortfall;
    const double from_cash = std::clamp(g.Cash(P), 0.0, shortfall);
    g.Cash(P) -= from_cash;
    if (shortfall > from_cash) Borrow(g, P, shortfall - from_cash);
    g.Cash(P) -= shortfall - from_cash;
  }
  RetireIssue(g, T, s.t_public, cost);
  Post(g, g.Sym(T) + " buys back all its bonds before liquidating into " + g.Sym(P), 0, 0);
  return kResolved;
}

// T calls its whole issue from its holders.
State SubsidiaryCalls(GameState& g, const Issues& s) {
  CorpControl(g, s.P);
  g.PassVal1 = 100;
  BondCall(g, s.T);
  if (g.JBOS(s.T) > 0) return kOpen;
  Post(g, g.Sym(s.T) + " has redeemed all its bonds, prior to liquidation.", 0, 0);
  return kResolved;
}

// P retires its own public issue, with T's cash and a loan, to make room.
State ParentBuysBack(GameState& g, const Issues& s) {
  const int32_t P = s.P, T = s.T;
  const double cost = s.p_public * s.p_price / 100;
  if (!(g.Cash(P) + s.p_credit + g.Cash(T) > cost)) return kOpen;
  if (g.Cash(P) < cost && g.Cash(T) > 0) {
    g.Cash(P) += g.Cash(T);
    g.Cash(T) = 0;
  }
  if (g.Cash(P) < cost) Borrow(g, P, cost - g.Cash(P));
  RetireIssue(g, P, s.p_public, cost);
  Post(g, g.Sym(P) + " buys back all its bonds, assumes bonds of liquidated " + g.Sym(T), 0, 0);
  return kParentFree;
}

State ParentCalls(GameState& g, const Issues& s) {
  g.PassVal1 = 100;
  BondCall(g, s.P);
  if (g.JBOS(s.P) > 0) return kOpen;
  Post(g, g.Sym(s.P) + ", after redeeming bonds, assumes bonds of liquidated " + g.Sym(s.T), s.P, s.T);
  return kParentFree;
}

// Two public issues trading close together are combined at par.
State Combine(GameState& g, const Issues& s) {
  const int32_t P = s.P, T = s.T;
  g.JBOS(P) += g.JBOS(T);
  ClearIssue(g, T);
  Post(g, g.Sym(T) + " bondholders receive " + g.Sym(P) + " bonds in corporate reorg.", P, T);
  return kResolved;
}

// One pass over the routes; kParentFree when P has just retired its issue.
State Pass(GameState& g, int32_t P, int32_t T, Issues& s) {
  if (g.JBOS(T) <= 0) return kResolved;
  CorpInfoItems(g, T);
  if (g.JBOS(P) == 0 && text::Instr(g.BCOUP(T), "cv") == 0) {
    TakeOver(g, P, T);
    return kResolved;
  }
  s = Survey(g, P, T);
  State state = s.TAllPublic(g) ? SubsidiaryBuysBack(g, s) : SubsidiaryCalls(g, s);
  if (state == kOpen && g.JBOS(P) > 0 && s.PAllPublic(g) && s.p_price <= 105) state = ParentBuysBack(g, s);
  if (state == kOpen && g.JBOS(P) > 0) state = ParentCalls(g, s);
  if (state == kOpen && g.JBOS(T) > 0 && g.JBOS(P) > 0 && s.TAllPublic(g) && s.PAllPublic(g) &&
      s.t_price < s.p_price && s.t_price > 0.8 * s.p_price &&
      FitsOneIssue(static_cast<double>(g.JBOS(P)) + g.JBOS(T)))
    state = Combine(g, s);
  return state;
}

// P's bonds held in several slots of one holder end up in the first.
void MergeSlots(GameState& g, int32_t P) {
  for (int32_t h = 1; h <= kLastHolder; ++h) {
    int32_t first = 0;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (g.BondHoldIssuer(k, h) != P) continue;
      if (first == 0) {
        first = k;
        continue;
      }
      g.BondHoldFace(first, h) += g.BondHoldFace(k, h);
      g.BondHoldCost(first, h) += g.BondHoldCost(k, h);
      EmptyBondSlot(g, h, k);
    }
  }
}

// Most of both issues sit with the holders: T's holders receive P's bonds,
// at the ratio of the prices when they differ by more than a tenth.
bool Exchange(GameState& g, const Issues& s) {
  const int32_t P = s.P, T = s.T;
  if (g.JBOS(T) <= 0 || g.JBOS(P) <= 0 || s.p_price <= 0 || s.better == T) return false;
  if (!(0.5 * g.JBOS(P) > s.p_public && 0.5 * g.JBOS(T) > s.t_public)) return false;
  double ratio = 1;
  if (s.t_price > s.p_price || s.t_price < s.p_price / 1.1) ratio = s.t_price / s.p_price;
  const double face = text::RoundHalfEven(g.JBOS(P) + g.JBOS(T) * ratio);
  if (!FitsOneIssue(face)) return false;
  g.JBOS(P) = static_cast<int32_t>(face);
  for (int32_t h = 1; h <= kLastHolder; ++h) {
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (g.BondHoldIssuer(k, h) != T) continue;
      g.BondHoldIssuer(k, h) = P;
      g.BondHoldFace(k, h) = static_cast<int64_t>(text::RoundHalfEven(static_cast<double>(g.BondHoldFace(k, h)) * ratio));
    }
  }
  ClearIssue(g, T);
  Post(g,
       g.Sym(P) + " has swapped its bonds for " + g.Sym(T) + "'s bonds, at ratio of " +
           text::Trim(text::Using("#####.000", ratio)) + " to 1.",
       P, T);
  MergeSlots(g, P);
  CorpInfoItems(g, P);
  return true;
}

void Block(GameState& g, const Issues& s) {
  const int32_t better = s.better == 0 ? s.P : s.better;
  if (better == s.T) {
    Post(g, g.Sym(s.T) + " bondholders block its liquidation into " + g.Sym(s.P), s.T, s.P);
  } else {
    Post(g, "Bondholders of " + g.Sym(better) + " block liquidation of " + g.Sym(s.T) + " subsidiary.", s.T, s.P);
  }
}

}  // namespace

bool ResolveSubsidiaryBonds(GameState& g, int32_t P, int32_t T) {
  Issues s{.P = P, .T = T};
  State state = Pass(g, P, T, s);
  if (state == kParentFree) state = Pass(g, P, T, s);
  if (state == kResolved || Exchange(g, s)) return true;
  Block(g, s);
  return false;
}

}  // namespace tess
