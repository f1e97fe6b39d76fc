// The quarterly pass's random stake purchase: a bargain (or now and then a
// random) company, a buyer with the cash for it found near it, among its
// holders or by drawing, and the size of the stake.
#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "market/control.h"
#include "market/holdings.h"
#include "text/numbers.h"

namespace tess {
namespace {

constexpr int32_t kFirstBuyer = 86;
constexpr int32_t kLastRandomTarget = 1470;
constexpr int32_t kFullHoldings = 14;
constexpr int32_t kDraws = 50;
constexpr int32_t kAnyCompanyDraw = 40;

struct BuyPick {
  int32_t T = 0, B = 0;
  int64_t s = 0;       // the stake
  double Y = 0;        // the cash yardstick
  bool fixed = false;  // the stake is not sized further
  bool fund = false;   // a fund buying 1 %
};

int32_t Target(GameState& g) {
  int32_t T = 0;
  if (g.BargainCorp > 10)
    T = g.BargainCorp;
  else if (11 * g.rng.Rnd() > 10)
    T = static_cast<int32_t>(g.rng.Range(kFirstBuyer, kLastRandomTarget));
  g.BargainCorp = 0;
  return T;
}

bool TargetFits(GameState& g, int32_t T) {
  if (g.ST(T) != 1 || g.IndNum(T) == kFundIndustry || g.CredRating(T) < 2) return false;
  if (g.IndNum(T) == kHoldingIndustry && 5 * g.rng.Rnd() > 1) return false;
  CorpControl(g, T);
  if (g.PublicPct < 10 || (g.PublicPct < 20 && g.Seed % 5 > 0)) return false;
  g.PassVal1 = 0;
  return true;
}

int32_t NearCandidate(GameState& g, int32_t T) {
  int32_t B = T + ToInt32(20 * g.rng.Rnd() - 9);
  const int32_t rich = g.CashRichBuyer;
  if (IsCorp(rich) && g.Cash(rich) < 12000 * g.ExchRate) g.CashRichBuyer = 0;
  if (g.Seed % 2 == 1 && g.CashRichBuyer > 85) B = g.CashRichBuyer;
  if (B < kFirstBuyer || B > kMaxEntity || g.ST(B) != 1 || B == T || g.HoldCorp(0, B) >= kFullHoldings) return 0;
  return B;
}

// A holder of T under a corporate controller; a large stake is looked at
// only now and then, and a fund above 9 % not at all.
int32_t HolderOf(GameState& g, int32_t T) {
  for (int32_t i = kFirstBuyer; i <= kMaxEntity; ++i) {
    if (g.ST(i) != 1) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (g.HoldCorp(k, i) != T) continue;
      const int64_t stake = g.HoldShares(k, i);
      if (stake > 19 && 10 * g.rng.Rnd() > 1) continue;
      if (g.Owner(i) < kFirstCorp) continue;
      if (g.IndNum(i) == kFundIndustry && stake > 9) continue;
      return i;
    }
  }
  return 0;
}

// The near candidates; false when the routine ends (a bank was found).
bool TryNear(GameState& g, BuyPick& k) {
  const int32_t T = k.T;
  k.B = NearCandidate(g, T);
  if (k.B == 0) k.B = HolderOf(g, T);
  if (k.B == 0) return true;
  if (g.IndNum(k.B) == kFundIndustry) {
    k.Y = 10 * g.MktValue(T);
    if (g.Cash(k.B) < k.Y || g.Loan(k.B) > 0 || g.JBOS(k.B) > 0) {
      k.B = 0;
    } else {
      k.s = 1;
      k.fund = true;
    }
    return true;
  }
  if (g.IndNum(k.B) == kBankIndustry) return false;
  k.Y = 27 * g.MktValue(T);
  if (g.IndNum(k.B) != g.IndNum(T)) {
    k.s = 10;
    k.Y /= 2;
  }
  if (g.Cash(k.B) < k.Y) {
    k.B = 0;
    return true;
  }
  if (k.s == 0) k.s = 20;
  k.fixed = k.B != g.CashRichBuyer;
  return true;
}

// Draw k's candidate: a computer player's own company in the players'
// draws, else a random company.
int32_t Drawn(GameState& g, int32_t k) {
  if (k > g.NumPlayers) return static_cast<int32_t>(g.rng.Range(kFirstBuyer, kLastCompany));
  if (g.IsComputer(k) == 0 || g.PlayerStatus(k) == "...OUT...") return 0;
  const int32_t c = g.HoldCorp(1, k);
  if (!IsCorp(c) || g.Owner(c) != k || g.Cash(c) <= 1500 * g.ExchRate) return 0;
  return c;
}

void DrawBuyer(GameState& g, BuyPick& k) {
  const int32_t T = k.T;
  k.Y = 40 * g.MktValue(T);
  k.B = 0;
  for (int32_t draw = 1; draw <= kDraws && k.B == 0; ++draw) {
    const int32_t c = Drawn(g, draw);
    if (c == 0 || g.ST(c) != 1 || c == T || g.Cash(c) <= k.Y) continue;
    const int32_t type = g.IndNum(c);
    if (draw < kAnyCompanyDraw && type != kInsurerIndustry && type != kHoldingIndustry) continue;
    k.B = c;
  }
  if (k.B > 85 && T > 85) {
    if (20 * g.rng.Rnd() > 1 && g.IndNum(k.B) == kInsurerIndustry && g.IndNum(T) == kInsurerIndustry) k.B = 0;
    if (k.B != 0 && 9 * g.rng.Rnd() > 1 && g.IndNum(k.B) != kFundIndustry && g.IndNum(T) == kInsurerIndustry)
      k.B = 0;
  }
  if (k.B != 0) k.s = 30;
}

// No stake in a company that holds the buyer or its group.
bool CrossHeld(GameState& g, const BuyPick& k) {
  if (FindHoldingSlot(g, k.B, k.T) == 0) return true;
  for (int32_t j = 1; j <= kHoldSlots; ++j) {
    const int32_t held = g.HoldCorp(j, k.T);
    if (held == 0) continue;
    if (held == k.B || g.Owner(held) == g.Owner(k.B) || g.Owner(held) == k.B) return true;
  }
  return false;
}

void Size(GameState& g, BuyPick& k) {
  const int64_t pub = g.PublicPct;
  if (!k.fixed) {
    const double R = text::RoundHalfEven(g.Cash(k.B) / k.Y);
    if (5 * g.rng.Rnd() < 1 && k.s == 20) k.s = ToInt64(static_cast<double>(k.s) * R);
    k.s = std::min(k.s, pub);
    k.s = ToInt64((0.3 * g.rng.Rnd() + 0.7) * static_cast<double>(k.s));
  }
  k.s = std::min(k.s, pub);
  if (k.s == 0) return;
  if (g.Cash(k.B) > 135 * g.MktValue(k.T)) k.s = pub;
  if (5 * g.rng.Rnd() > 1 && g.IndNum(k.B) == kInsurerIndustry)
    while (k.s > 27) k.s = ToInt64(static_cast<double>(k.s) - 7 * g.rng.Rnd());
}

void Run(GameState& g, BuyPick& k) {
  if (static_cast<double>(g.MarketLevel) > 1.1) return;
  k.T = Target(g);
  if (k.T == 0 || !TargetFits(g, k.T)) return;
  if (4 * g.rng.Rnd() < 1 && !TryNear(g, k)) return;
  if (k.B == 0) DrawBuyer(g, k);
  if (k.B == 0 || CrossHeld(g, k)) return;
  if (!k.fund) Size(g, k);
  if (k.s == 0) return;
  if (k.T < kFirstCorp || g.IndNum(k.T) == kFundIndustry) return;
  if (g.IndNum(k.B) == kFundIndustry && k.B >= 1579 && k.B <= 1585) return;
  g.PassVal1 = static_cast<double>(k.s);
  BuyStock(g, k.B, k.T);
}

}  // namespace

void RandBuyStock(GameState& g) {
  BuyPick k;
  Trap(g, "RandBuyStock", [&] { Run(g, k); }, [&] { return "TGT =" + text::Str(k.T); });
}

}  // namespace tess
