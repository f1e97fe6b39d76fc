// The merger event of the world: a target and a bidder drawn at random (or
// named by an inside tip), a cash purchase of a block, and an offer made at
// once or announced to the current player who holds the target.
#include "engine/deals/random_merger.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/deals/dominance.h"
#include "engine/deals/random_merger_steps.h"
#include "engine/finance/corporate_services.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "trading/insider_tips.h"

namespace tess {
namespace random_merger {
namespace {

constexpr int32_t kBidderDraws = 75;
constexpr int32_t kHoldingDraws = 1000;
constexpr int32_t kFirstHoldingBidder = 1471, kLastHoldingBidder = 1500;

struct Related {
  std::vector<int32_t> targets, bidders;
};

// Bidder industries related to a target industry, besides its own and the
// holding companies.
const std::vector<Related>& RelatedTable() {
  static const std::vector<Related> table = {
      {{1}, {2}},
      {{2}, {37}},
      {{3, 67, 68}, {3, 67, 68}},
      {{4, 21}, {4, 20, 21, 22, 32}},
      {{5, 6}, {5, 6}},
      {{8}, {7, 8, 11}},
      {{9, 50}, {9, 12, 50}},
      {{10, 35, 49}, {10, 14, 35, 49}},
      {{11, 25}, {11, 16, 23, 25}},
      {{12}, {7, 9}},
      {{13}, {49, 53, 63, 64}},
      {{14}, {10}},
      {{15}, {28, 31, 33, 46, 57}},
      {{17, 28, 31, 34, 57}, {17, 28, 31, 34, 57}},
      {{18}, {53, 54, 55}},
      {{19}, {42, 47, 66}},
      {{20, 51}, {7, 20, 51}},
      {{22, 56}, {22, 56}},
      {{23}, {25, 52}},
      {{24, 38, 40, 61}, {24, 35, 38, 61}},
      {{26}, {14, 26, 30, 35, 39}},
      {{27, 29, 65}, {26, 27, 29, 30, 65}},
      {{30}, {29, 61, 65}},
      {{32}, {21, 28}},
      {{33}, {6, 15}},
      {{36}, {27, 29, 65}},
      {{37, 62}, {1, 2}},
      {{39}, {24, 26, 30, 61}},
      {{41, 42, 43, 44, 45, 46, 47, 48}, {41, 42, 43, 44, 45, 46, 47, 48, 19, 66}},
      {{52}, {11, 16, 25}},
      {{53, 54}, {13, 49, 53, 54}},
      {{55}, {3, 53, 67, 68}},
      {{58}, {45}},
      {{59}, {29}},
      {{60}, {5, 49}},
      {{63, 64}, {8, 13, 63, 64, 69}},
      {{66}, {19, 42, 47, 48}},
      {{69}, {49, 63, 64}},
  };
  return table;
}

bool Has(const std::vector<int32_t>& v, int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

bool Pending(const GameState& g) { return g.MergerTarget > 10; }

int32_t Draw(GameState& g, int32_t lo, int32_t hi) { return static_cast<int32_t>(g.rng.Range(lo, hi)); }

int32_t SlotsUsed(GameState& g, int32_t n) {
  const GameState& view = g;  // a read through it is not noted as a write of the slots
  int32_t used = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) used += view.HoldCorp(k, n) != 0 ? 1 : 0;
  return used;
}

// Mode 2: the tipped offer, when it is due for the tipped player. False
// ends the event; true with T set goes straight to the bidder.
bool TipGate(GameState& g, Pair& p) {
  const int32_t tip = g.InsiderMerger;
  if (g.ST(tip) != 1) {
    ClearInsiderTip(g);
    return false;
  }
  if (g.TipDue == g.COCNT && g.COCNT < 50) {
    g.TipDue = 50;
    return false;
  }
  if (g.PLAYER == g.TipPlayer && !Pending(g)) {
    p.T = tip;
    return true;
  }
  g.TipDue = static_cast<int16_t>(g.TipDue + 500 > 1600 ? 80 : g.TipDue + 500);
  return true;
}

// A company of the busiest industry, in one draw of five.
int32_t IndustryPick(GameState& g, int32_t T) {
  if (!(g.rng.Rnd() * 5 < 1) || g.IndStep < 3 || g.IndStep > 70) return T;
  for (int i = 0; i < 50; ++i) {
    const int32_t c = Draw(g, kFirstCompany, kLastCompany);
    if (g.ST(c) == 1 && g.IndNum(c) == g.IndStep) return c;
  }
  return 0;
}

bool PickTarget(GameState& g, Pair& p) {
  int32_t T = g.BargainCorp;
  if (T < kFirstCorp) T = Draw(g, kFirstCorp, kMaxEntity);
  if (g.IndNum(T) == kFundIndustry) {
    g.BargainCorp = 0;
    return false;
  }
  if (g.ST(T) != 1) T = 0;
  else g.BargainCorp = 0;
  T = IndustryPick(g, T);
  p.T = T;
  return T != 0 && g.PL2(T) != 0 && g.Cash(T) <= 40 * g.MktValue(T);
}

// One draw of a bidder: -1 passes it over (0 when it cannot take the tipped
// target), 1 ends the search, 0 keeps looking.
int32_t JudgeBidder(GameState& g, const Pair& p, int32_t& B) {
  const bool tipped = p.tipped();
  if (g.ST(B) != 1 || B == p.T) return -1;
  if (tipped && 0.75 * g.MktValue(B) < g.MktValue(p.T)) {
    B = 0;
    return -1;
  }
  const int32_t used = SlotsUsed(g, B);
  if (used >= kHoldSlots || (p.mode == 0 && !tipped && used >= 14)) return -1;
  if (tipped && g.MktValue(B) > 3 * g.MktValue(p.T)) return 1;
  if (g.IndNum(B) == g.IndNum(p.T)) return 1;
  return g.IndNum(B) == g.BubbleInd && g.BubbleStage > 200 && g.BubbleStage % 2 == 0 ? 1 : 0;
}

// A cash-rich holding company, when no operating bidder was found early in
// the quarter.
int32_t HoldingBidder(GameState& g, int32_t T) {
  int32_t B = 0, short_of_cash = 0;
  for (int i = 0; i < kHoldingDraws; ++i) {
    B = Draw(g, kFirstHoldingBidder, kLastHoldingBidder);
    if (g.ST(B) != 1) {
      B = 0;
      continue;
    }
    if (FindHoldingSlot(g, B, 0) == 0 || g.MktValue(B) < 0.8 * g.MktValue(T)) continue;
    if (g.Cash(B) > 50000 * g.ExchRate || ++short_of_cash >= 10) break;
  }
  return B;
}

bool PickBidder(GameState& g, Pair& p) {
  int32_t B = 0;
  for (int i = 0; i < kBidderDraws; ++i) {
    B = Draw(g, kFirstInsurer, kLastCompany);
    if (JudgeBidder(g, p, B) == 1) break;
  }
  if (B < kFirstInsurer) return false;
  const int32_t B0 = B;
  if ((g.ST(B) != 1 || B == p.T) && g.COCNT < 800) {
    B = HoldingBidder(g, p.T);
    if (B == 0) B = B0;
    else if (g.MktValue(B0) > g.MktValue(B)) B = B0;
  }
  p.B = B;
  return g.ST(B) == 1 && B != p.T;
}

bool Related(GameState& g, const Pair& p) {
  const int32_t b = g.IndNum(p.B), t = g.IndNum(p.T);
  if (b == kHoldingIndustry || b == t || g.Seed % 25 == 7) return true;
  if (p.launch && p.tipped() && g.MktValue(p.B) > g.MktValue(p.T)) return true;
  for (const auto& row : RelatedTable())
    if (Has(row.targets, t)) return Has(row.bidders, b);
  return false;
}

bool PassesChecks(GameState& g, Pair& p) {
  CorpControl(g, p.B);
  if (IsCorp(g.Owner(p.B))) CorpControl(g, g.Owner(p.B));
  CorpControl(g, p.B);
  if (p.T == g.LargestHolder || p.T == g.Owner(p.B)) return false;
  CorpControl(g, p.T);
  if (p.B == g.TaxParent || p.B == g.LargestHolder) return false;
  const double r = 1 + 0.75 * g.rng.Rnd();
  if (r * g.MktValue(p.B) < g.MktValue(p.T) && !p.tipped()) std::swap(p.B, p.T);
  if (0.2 * g.MktValue(p.T) > g.MktValue(p.B)) return false;
  CorpInfoItems(g, p.B);
  if (g.NetWorth > 125 * g.MktValue(p.B) || !Related(g, p)) return false;
  g.PassVal1 = p.B;
  g.PassVal2 = p.T;
  g.PassVal3 = 2;
  int32_t mode = 1;
  return IndusDominance(g, mode) == 1;
}

// A bidder with the money first buys a block of a widely held target.
void CashPurchase(GameState& g, const Pair& p) {
  CorpControl(g, p.T);
  const int32_t public_pct = g.PublicPct;
  CorpInfoItems(g, p.B);
  const double power = p.tipped() ? g.BorrowPower : g.Cash(p.B);
  const double value = g.MktValue(p.T);
  if (power <= 24 * value || Pending(g) || IsFund(p.T)) return;
  if (!(g.rng.Rnd() * 5 > 0) || public_pct <= 51) return;
  g.PassVal1 = power > 48 * value ? 29 + Draw(g, 1, 11) : 12 + Draw(g, 1, 10);
  BuyStock(g, p.B, p.T);
}

enum class Scan { kNone, kEnd, kAnnounced };

// Who holds the target: another player first ends the event (a human
// holding much of the tipped target ends the tip too); the current human
// player gets the announced offer.
Scan ScanHolders(GameState& g, Pair& p) {
  const GameState& view = g;  // a read through it is not noted as a write of the slots
  for (int32_t d = 1; d <= kMaxEntity; ++d) {
    if (d == p.B) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (view.HoldCorp(k, d) != p.T || view.HoldShares(k, d) < 1) continue;
      if (IsPlayer(d) && d != g.PLAYER) {
        if (!p.tipped()) return Scan::kEnd;
        if (g.IsComputer(d) != 1 && view.HoldShares(k, d) > 1000) {
          ClearInsiderTip(g);
          return Scan::kEnd;
        }
        break;
      }
      if (!IsPlayer(d)) {
        CorpControl(g, d);
        continue;
      }
      if (g.IsComputer(d) == 1) break;
      g.Owner(d) = d;
      AnnounceOffer(g, p);
      return Scan::kAnnounced;
    }
  }
  return Scan::kNone;
}

void NewOffer(GameState& g, Pair& p) {
  if (p.T == 0 && !PickTarget(g, p)) return;
  p.launch = g.InsiderMerger > 10 && g.PLAYER == g.TipPlayer && g.COCNT == g.TipDue;
  if (p.launch) p.T = g.InsiderMerger;
  if (!PickBidder(g, p) || !PassesChecks(g, p)) return;
  CashPurchase(g, p);
  if (IsFund(p.T) || g.IndNum(p.T) == kFundIndustry) return;
  if (Pending(g)) {
    if (p.mode == 1) VoteTick(g, p);
    return;
  }
  if (g.MergerVoteTick != 0) {
    g.MergerVoteTick = 0;
    return;
  }
  if (ScanHolders(g, p) == Scan::kNone) Execute(g, p, 0);
}

void Run(GameState& g, Pair& p) {
  if (p.mode == 1) {
    if (Pending(g)) VoteTick(g, p);
    else g.MergerVoteTick = 0;
    return;
  }
  if (p.mode == 2 && g.InsiderMerger > 10) {
    if (!TipGate(g, p)) return;
    NewOffer(g, p);
    return;
  }
  if (g.InsiderMerger > 10 && g.InsiderMerger == g.MergerTarget) return;
  if (Pending(g)) return;
  NewOffer(g, p);
}

}  // namespace
}  // namespace random_merger

void RandomMerger(GameState& g, int32_t mode) {
  random_merger::Pair p;
  p.mode = mode;
  p.tipped_corp = g.InsiderMerger;
  Trap(g, "RandomMerger", [&] { random_merger::Run(g, p); },
       [&] { return "  ACQUIRER = # " + std::to_string(p.B) + " TGT = # " + std::to_string(p.T); });
}

}  // namespace tess
