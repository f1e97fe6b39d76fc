// Banks and insurers trade their portfolios of other corporations' bonds;
// the same purchase and sale serve the computer players and the bond funds.
#include "engine/finance/junk_bonds.h"

#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "engine/finance/bond_issues.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/big_loop.h"
#include "market/bond_prices.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/bonds.h"

namespace tess {
namespace {

bool TradesJunk(GameState& g, int32_t n) { return n >= kFirstCorp && n <= kLastInsurer && g.ST(n) == 1; }

int32_t IssuesHeld(const GameState& g, int32_t n) {
  int32_t held = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k)
    if (g.BondHoldIssuer(k, n) > 0) ++held;
  return held;
}

// Interest accrued on `amount` of q's bonds, in the holder's money.
double AccruedOn(GameState& g, int32_t holder, int64_t amount, int32_t q) {
  const double interest = BondAccruedInterest(g, amount, q);
  return IsPlayer(holder) ? interest : interest / 1000;
}

std::string DueYear(GameState& g, int32_t q) { return text::Trim(text::Str(ReadBondTerms(g.BCOUP(q)).maturity)); }

// ---- Purchases ----

// The face to buy after the public float's limit; 0 when the purchase is
// dropped.
int64_t PurchaseAmount(GameState& g, int32_t b, int32_t q, int64_t amount, int32_t mode) {
  CorpInfoItems(g, q);
  if (!IsPlayer(b) && amount > g.BondFaceTotal) {
    amount = g.BondFaceTotal;
    if (mode == 2 && amount < 100) return 0;
  }
  if (mode == 2 && amount <= 0) return 0;
  return amount;
}

// The cost within the buyer's borrowing power: a cost less than 1 above it
// is trimmed in steps of 0.1; any more and the purchase is dropped (-1).
double AffordableCost(GameState& g, int32_t b, double cost) {
  CorpInfoItems(g, b);
  if (cost - g.BorrowPower >= 1) return -1;
  while (cost > g.BorrowPower) cost -= 0.1;
  return cost;
}

void AnnouncePurchase(GameState& g, int32_t b, int32_t q) {
  if (!g.Headline.empty() || !(5 * g.rng.Rnd() < 1)) return;
  g.Headline = g.Sym(b) + " acquires " + g.Sym(q) + " " + CouponText(g.BCOUP(q)) + "%" + " bonds, maturing in " +
               DueYear(g, q);
}

void Buy(GameState& g, int32_t b, int32_t q, int64_t amount, int32_t mode) {
  const int32_t k = FindBondSlot(g, b, q);
  if (k == 0) return;
  // Nothing to buy, in either mode: no commission and no negative cost.
  amount = PurchaseAmount(g, b, q, amount, mode);
  if (amount <= 0) return;
  const bool player = IsPlayer(b);
  double cost = static_cast<double>(g.BondPrice(q)) / 100 * static_cast<double>(amount);
  if (player) cost *= 1000;
  cost *= 1.01;
  if (player) cost += 50;
  cost = AffordableCost(g, b, cost);
  if (cost < 0) return;
  if (cost > g.Cash(b)) {
    const double shortfall = cost - g.Cash(b);
    g.Cash(b) += shortfall;
    g.Loan(b) += shortfall;
    if (!player && g.BA(b) >= kFirstCorp) g.Cash(g.BA(b)) -= shortfall;
  }
  const double accrued = AccruedOn(g, b, amount, q);
  g.Cash(b) -= cost + accrued;
  g.PL(b) -= accrued;
  if (g.BondHoldIssuer(k, b) != q) {
    g.BondHoldIssuer(k, b) = q;
    ++g.BondHoldIssuer(0, b);
  }
  g.BondHoldFace(k, b) += amount;
  g.BondHoldCost(k, b) += cost;
  if (player) AnnouncePurchase(g, b, q);
}

// ---- Sales ----

int32_t LastSlotOf(const GameState& g, int32_t s, int32_t q) {
  for (int32_t k = kHoldSlots; k >= 1; --k)
    if (g.BondHoldIssuer(k, s) == q) return k;
  return 0;
}

void AnnounceSale(GameState& g, int32_t s, int32_t q, int64_t amount) {
  const bool junk = g.CredRating(q) < 7 && g.Sym(s).size() < 20;
  g.Headline = g.Sym(s) + " sells " + text::Trim(g.CurrencySym) +
               text::Trim(text::Using("* ####,", 1000.0 * static_cast<double>(amount))) + " (face value) of " +
               g.Sym(q) + " " + CouponText(g.BCOUP(q)) + "%" + (junk ? " junk" : "") + " bonds.";
  AddNews(g, 0, 0);
}

void Sell(GameState& g, int32_t s, int32_t q, int64_t amount) {
  if (q < kFirstCorp || g.ST(q) != 1 || amount <= 0) return;
  CorpInfoItems(g, q);
  const double price = static_cast<double>(g.BondPrice(q));
  const int32_t k = LastSlotOf(g, s, q);
  if (k == 0) return;
  const int64_t face = g.BondHoldFace(k, s);
  amount = std::min(amount, face);
  if (amount <= 0 || face == 0 || g.JBOS(q) == 0) return;
  const bool player = IsPlayer(s);
  const double sold = static_cast<double>(amount);
  const double proceeds = player ? std::max(sold * price * 0.99 * 10 - 50, 0.0) : sold * price / 100 * 0.99;
  const long double cost_part = static_cast<long double>(sold) / static_cast<long double>(face) * g.BondHoldCost(k, s);
  const double gain = proceeds - static_cast<double>(cost_part);
  if (player) {
    g.CapGains(s) += gain;
  } else {
    g.XORD(s) += static_cast<int64_t>(text::RoundHalfEven(gain));
  }
  const double accrued = AccruedOn(g, s, amount, q);
  g.Cash(s) += proceeds + accrued;
  g.PL(s) += accrued;
  g.BondHoldCost(k, s) -= cost_part;
  g.BondHoldFace(k, s) -= amount;
  if (g.BondHoldFace(k, s) == 0) {
    EmptyBondSlot(g, s, k);
    PakArray(g);
  }
  if (player) AnnounceSale(g, s, q, amount);
}

// ---- A bank's or insurer's own trading ----

// N keeps an issue of a sound issuer at a sane price, and does not hold too
// many.
bool KeepsHolding(GameState& g, int32_t n, int32_t q) {
  if (IssuesHeld(g, n) > 4 && 3 * g.rng.Rnd() > 2) return false;
  if (g.CredRating(q) < 3) return false;
  return !(static_cast<double>(g.BondPrice(q)) > 150 + 175 * g.rng.Rnd());
}

// The slots are read through a const view, so that looking at a holder's
// bonds does not note them as written for the lists that follow them.
bool WantsToSell(GameState& g, int32_t n) {
  const GameState& held = g;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t q = held.BondHoldIssuer(k, n);
    if (q > 0 && !KeepsHolding(g, n, q)) return true;
  }
  return false;
}

// The money N may put into a new issue; 0 when it buys nothing.
double PurchaseBudget(GameState& g, int32_t n) {
  CorpInfoItems(g, n);
  if (g.Cash(n) < g.ExchRate * (5000 + 1000 * g.rng.Rnd())) {
    if (g.Cash(n) < 0.05 * g.TotalAssets) return 0;
    // Corporate bonds up to twice the government bonds for a bank, four
    // times for an insurer.
    if (g.CorpBondVal > 2 * g.IndNum(n) * g.GovBondVal) return 0;
  }
  const double budget = text::RoundHalfEven(0.2 * g.Cash(n));
  if (IssuesHeld(g, n) >= 3 || budget < 250 * g.ExchRate) return 0;
  return budget;
}

// A large issue in public hands at a sane price, drawn at random; 0 when
// fifty draws find none. `last` keeps the last draw for the error report.
int32_t FindTarget(GameState& g, int32_t n, int32_t& last) {
  for (int draw = 0; draw < 50; ++draw) {
    const auto q = static_cast<int32_t>(g.rng.Range(kFirstCorp, kMaxEntity));
    last = q;
    if (g.ST(q) != 1 || g.JBOS(q) <= 1500) continue;
    CorpInfoItems(g, q);
    const double price = static_cast<double>(g.BondPrice(q));
    if (g.BondFaceTotal < 800 || price < 50 + 10 * g.rng.Rnd() || price > 117) continue;
    if (TradableBonds(g, q) != 1000 * g.BondFaceTotal || q == n) continue;
    return q;
  }
  return 0;
}

void TradeJunk(GameState& g, int32_t n, int32_t& target) {
  if (!TradesJunk(g, n)) return;
  if (WantsToSell(g, n)) {
    RandSellJunk(g);
    return;
  }
  if (4 * g.rng.Rnd() > 1.5) return;
  if (4 + 1.5 * g.rng.Rnd() > g.PrimeTarget && g.Cash(n) < 2000 * g.ExchRate) {
    RandSellJunk(g);
    return;
  }
  const double budget = PurchaseBudget(g, n);
  if (budget <= 0) return;
  const int32_t q = FindTarget(g, n, target);
  if (q == 0) return;
  g.PassVal1 = std::min(budget, static_cast<double>(g.BondFaceTotal));
  int32_t e = n;
  g.PassVal2 = IsComputerCode(g, e) == 2 ? 1 : 2;
  BuyJunk(g, n, q);
}

// The issuer's latest quarter promises better: the holding may stay.
bool IssuerImproving(GameState& g, int32_t q) {
  const std::string& summary = g.CorpSummary(q);
  if (summary.size() <= 20) return false;
  const double f1 = text::Val(text::ParseField(summary, "|", 1));
  const double f3 = text::Val(text::ParseField(summary, "|", 3));
  return f1 > 0 && f1 < f3;
}

void SellDrawnHolding(GameState& g, int32_t s) {
  if (s < kFirstCorp || s > kLastInsurer) return;
  const bool single = g.SingleScreen == 1 && IssuesHeld(g, s) > 3;
  const int32_t k = single ? 3 : static_cast<int32_t>(g.rng.Range(1, kHoldSlots));
  const int32_t q = g.BondHoldIssuer(k, s);
  if (q <= 0) return;
  const auto face = static_cast<double>(g.BondHoldFace(k, s));
  if (!single && IssuerImproving(g, q) && !(200 * g.rng.Rnd() > face)) return;
  double amount = face;
  if (!single && face > 1000 + 1000 * g.rng.Rnd()) amount = text::RoundHalfEven(0.45 * face);
  g.PassVal1 = amount;
  SellJunk(g, s, q);
}

}  // namespace

void BuyJunk(GameState& g, int32_t buyer, int32_t company) {
  const auto amount = static_cast<int64_t>(g.PassVal1);
  const auto mode = static_cast<int32_t>(g.PassVal2);
  g.PassVal1 = g.PassVal2 = 0;
  Trap(g, "BuyJunk", [&] { Buy(g, buyer, company, amount, mode); }, {}, [&] { return buyer; });
}

void SellJunk(GameState& g, int32_t holder, int32_t company) {
  const auto amount = static_cast<int64_t>(g.PassVal1);
  g.PassVal1 = 0;
  Trap(
      g, "SellJunk", [&] { Sell(g, holder, company, amount); },
      [&] { return "  Target co. bonds = # " + text::Str(company); }, [&] { return holder; });
}

void RandTradeJunk(GameState& g, int32_t N) {
  int32_t target = 0;
  Trap(
      g, "RandTradeJunk", [&] { TradeJunk(g, N, target); }, [&] { return " TGT = " + text::Str(target); },
      [&] { return N; });
}

void RandSellJunk(GameState& g) {
  const int32_t s = g.COCNT;
  Trap(g, "RandSellJunk", [&] { SellDrawnHolding(g, s); }, {}, [&] { return s; });
}

}  // namespace tess
