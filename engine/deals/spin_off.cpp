// Spin-offs: a parent hands its stake in a subsidiary to its own corporate
// shareholders, tax-free when the holding qualifies; and the consolidated-tax
// parent kept in a company's quarterly summary record.
#include "engine/deals/spin_off.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/ownership.h"
#include "engine/tick/corp_summary.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/projected_earnings.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/alerts.h"
#include "trading/convertibles.h"
#include "trading/options.h"
#include "trading/player_stake.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

constexpr int32_t kWholeSubsidiary = 80;  // percent that makes an 80 % subsidiary
constexpr int32_t kQualifyingYears = 5;
constexpr double kCashRichShare = 0.67;
constexpr double kCashOutLimit = 0.95;    // a share this small is paid in cash
constexpr int32_t kLowestRating = 5;      // B
constexpr int32_t kLowestLenderRating = 7;
constexpr int32_t kMostNotchesLost = 3;
constexpr size_t kSpinSummaryFields = 41;
constexpr long kMinSummaryFields = 31;
constexpr long kTaxParentField = 28;

struct Plan {
  int32_t P = 0, S = 0;
  int32_t D = 0;
  int32_t slot = 0;       // the parent's slot for S
  int64_t Hp = 0;         // the parent's holding of S
  long double B = 0;      // and its cost basis
  bool tax_free = false;
  double W = 0;           // value distributed
  double F = 1;           // fraction of the holding distributed
  int32_t Tp = 0;         // the parent's own 80 % owner
  bool mostly = false;    // tax-free save a recaptured excess loss
  int32_t E = 0;          // S's own stock received back
};

bool IsLender(GameState& g, int32_t n) {
  return g.IndNum(n) == kBankIndustry || g.IndNum(n) == kInsurerIndustry;
}

// A profitable subsidiary is usually kept: the plan is denied.
bool Denied(GameState& g, const Plan& p) {
  if (p.D < kWholeSubsidiary || 5 * g.rng.Rnd() <= 1) return false;
  if (g.ProjEarn(p.S) <= 0 || g.IndNum(p.P) <= kBankIndustry) return false;
  const int32_t variant = g.Seed % 3;
  const std::string verb = variant == 1 ? "cancels" : variant == 2 ? "abandons" : "denies";
  g.Headline = g.Sym(p.P) + " " + verb + " plan to spin-off " + g.Sym(p.S) + " to shareholders";
  if (!(2 * g.rng.Rnd() <= 1 && g.LastSpinQuarter != g.Quarter)) g.Headline.clear();
  g.LastSpinQuarter = g.Quarter;
  return true;
}

bool CashRich(GameState& g, int32_t S) {
  CorpInfoItems(g, S);
  return g.IndNum(S) > kInsurerIndustry && g.Cash(S) > kCashRichShare * g.TotalAssets;
}

// Reads the parent's holding and settles the terms; false when it holds none.
bool Terms(GameState& g, Plan& p) {
  if (HoldingSlot(g, p.P, p.S) <= 0) return false;
  PakArray(g);
  p.slot = HoldingSlot(g, p.P, p.S);
  p.Hp = g.HoldShares(p.slot, p.P);
  p.B = g.HoldCost(p.slot, p.P);
  const bool cash_rich = CashRich(g, p.S);
  p.D = static_cast<int32_t>(std::min<int64_t>(p.D, p.Hp));
  p.tax_free = p.D >= kWholeSubsidiary && g.Year - kQualifyingYears >= g.SubsidSince(p.S) &&
               g.IndNum(p.S) <= kUtilityIndustry && !cash_rich;
  p.W = p.D * g.MktValue(p.S);
  p.F = p.Hp == 0 ? 1.0 : static_cast<double>(p.D) / static_cast<double>(p.Hp);
  return true;
}

// A full holder of P with no free slot could not receive S.
bool NoRoomForS(GameState& g, const Plan& p) {
  for (int32_t h = kFirstCorp; h <= kMaxEntity; ++h) {
    if (g.ST(h) != 1 || g.HoldCorp(0, h) < kHoldSlots) continue;
    if (HoldingSlot(g, h, p.P) > 0 && FindHoldingSlot(g, h, p.S) == 0) return true;
  }
  return false;
}

bool Permitted(GameState& g, const Plan& p) {
  if (PlayerWithStake(g, p.P) != 0) return false;
  if (PlayerWithStake(g, p.S) != 0 && HoldingSlot(g, p.S, p.P) > 0) return false;
  if (g.IndNum(p.S) > kUtilityIndustry || NoRoomForS(g, p)) return false;
  CorpInfoItems(g, p.P);
  if (IsLender(g, p.P) && g.CredRating(p.P) < kLowestLenderRating) return false;
  return g.CredRating(p.P) >= kLowestRating;
}

void SetSlot(GameState& g, const Plan& p, int64_t amount, long double basis) {
  g.HoldCorp(p.slot, p.P) = static_cast<int16_t>(amount == 0 ? 0 : p.S);
  g.HoldShares(p.slot, p.P) = amount;
  g.HoldCost(p.slot, p.P) = amount == 0 ? 0 : basis;
}

// Takes the stake out of the parent's books and re-rates the parent with
// the tax the spin-off would cost; true when its credit stands it.
bool Trial(GameState& g, Plan& p) {
  const int32_t r0 = g.CredRating(p.P);
  const double saved_tax = g.TaxAccrued(p.P);
  const double gain = p.W - static_cast<double>(p.B) * p.F;
  if (!p.tax_free && gain > 0) g.TaxAccrued(p.P) += gain;
  if (p.tax_free && p.B < 0) g.TaxAccrued(p.P) += static_cast<double>(-p.B);
  SetSlot(g, p, p.Hp - p.D, p.B - p.B * static_cast<long double>(p.F));
  CorpInfoItems(g, p.P);
  const int32_t r1 = g.CredRating(p.P);
  const bool blocked = r1 < kLowestRating || r0 - r1 > kMostNotchesLost ||
                       (IsLender(g, p.P) && r1 < kLowestLenderRating);
  g.TaxAccrued(p.P) = saved_tax;
  if (blocked) {
    SetSlot(g, p, p.Hp, p.B);
    CorpInfoItems(g, p.P);
    return false;
  }
  if (p.tax_free && p.B < 0) {
    // The excess-loss account stays with what is left, or is recaptured
    // when the whole holding went.
    if (p.D < p.Hp) {
      g.HoldCost(p.slot, p.P) = p.B;
    } else {
      SetSlot(g, p, 1, p.B);
      RecaptureExcessLoss(g, p.S, p.P);
      p.mostly = true;
      SetSlot(g, p, 0, 0);
    }
  }
  return true;
}

void PostBlock(GameState& g, const Plan& p) {
  if (g.LastSpinQuarter != g.Quarter) {
    std::string word = "Government";
    if (g.IndNum(p.P) == kBankIndustry) word = "Banking";
    if (g.IndNum(p.P) == kInsurerIndustry) word = "Insurance";
    g.Headline = word + " regulators block attempted spin-off of " + g.Sym(p.S) + " by " + g.Sym(p.P);
    if (g.PLAYER > 0 && HoldingSlot(g, g.PLAYER, p.S) > 0)
      AddNews(g, p.S, 0);
    else if (5 * g.rng.Rnd() > 1)
      g.Headline.clear();
  }
  g.LastSpinQuarter = g.Quarter;
}

void CoverShortsAndTax(GameState& g, Plan& p) {
  CorpControl(g, p.P);
  p.Tp = g.TaxParent < kFirstCorp ? 0 : g.TaxParent;
  for (const int32_t c : {p.S, p.P})
    if (GetShortData(g, c, 0) == 2) ShortCover(g, 1, 0, c, 0);
  const double gain = p.W - static_cast<double>(p.B) * p.F;
  if (p.tax_free || gain <= 0) return;
  g.XORD(p.P) += ToInt64(gain);
  g.Headline = g.Sym(p.P) + " recognizes taxable gain on spin-off of its " + g.Sym(p.S) + " stock.";
  AddNews(g, p.S, 0);
}

void CashOut(GameState& g, const Plan& p, int32_t h, int32_t k, double x) {
  const double cash = x * g.MktValue(p.S);
  g.Cash(h) += cash;
  if (g.HoldShares(k, h) >= kWholeSubsidiary)
    g.HoldCost(k, h) -= cash;
  else
    g.XORD(h) += ToInt64(cash);
  g.Headline = h == p.S ? g.Sym(p.S) + " receives cash, in lieu of its own stock, in spin-off by " + g.Sym(p.P)
                        : g.Sym(h) + " receives less than 1% of " + g.Sym(p.S) + " in spin-off; cashes out";
  AddNews(g, h, 0);
}

// A taxable share is a dividend at market value; otherwise the basis of the
// parent's stock is split between the two stocks by value.
void BookShare(GameState& g, const Plan& p, int32_t h, int32_t k, int32_t j, double x) {
  const int64_t pct = g.HoldShares(k, h);
  if (!p.tax_free && h != p.Tp) {
    const double value = x * g.MktValue(p.S);
    g.HoldCost(j, h) += value;
    if (pct > 19 || g.Owner(h) == g.Owner(p.P))
      g.DV1(h) += value;
    else
      g.DV2(h) += value;
    return;
  }
  const double vs = static_cast<double>(g.HoldShares(j, h)) * g.MktValue(p.S);
  const double vp = static_cast<double>(pct) * g.MktValue(p.P);
  if (vs + vp <= 0) return;
  const long double part = g.HoldCost(k, h) * static_cast<long double>(vs / (vs + vp));
  g.HoldCost(k, h) -= part;
  g.HoldCost(j, h) += part;
}

// h's slot for S takes `points` whole points of the x it was due.
void Receive(GameState& g, const Plan& p, int32_t h, int32_t k, double x, int64_t points) {
  const int32_t j = FindHoldingSlot(g, h, p.S);
  const int64_t before = g.HoldCorp(j, h) == p.S ? g.HoldShares(j, h) : 0;
  g.HoldCorp(j, h) = static_cast<int16_t>(p.S);
  g.HoldShares(j, h) = before + points;
  if (g.HoldCorp(0, h) < j) g.HoldCorp(0, h) = static_cast<int16_t>(j);
  BookShare(g, p, h, k, j, x);
  g.Headline = g.Sym(h) + " receives" + text::Str(points) + "% of " + g.Sym(p.S) + " in " +
               (p.tax_free ? "tax-free" : "taxable") + " spin-off.";
  AddNews(g, 0, 0);
}

// One holding of P and the x points of S it is due. A share of more than
// kCashOutLimit is handed in whole points (S's own share is retired), unless
// the holder has no slot free for S; a smaller one is paid in cash.
struct Due {
  int32_t h = 0, k = 0;
  double x = 0;
  bool whole = false;
  int64_t points = 0;
};

std::vector<Due> Dues(const GameState& g, const Plan& p) {
  std::vector<Due> dues;
  for (int32_t h = kFirstCorp; h <= kMaxEntity; ++h) {
    if (g.ST(h) != 1 || g.HoldCorp(0, h) <= 0) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (g.HoldCorp(k, h) != p.P) continue;
      const double x = static_cast<double>(g.HoldShares(k, h)) * p.D / 100.0;
      const bool whole = x > kCashOutLimit && (h == p.S || FindHoldingSlot(g, h, p.S) != 0);
      dues.push_back({h, k, x, whole, 0});
    }
  }
  return dues;
}

// Rounding each share on its own can hand out a point more (or less) than
// the shares add up to, and stakes in S past 100 % would follow. The whole
// shares get the rounded total instead: each its whole part, and the points
// left one each to the largest fractions. Of equal fractions the one that
// rounds up on its own goes first, then the earlier holding, so a
// distribution whose shares already round to their total is handed out as
// they round.
void Apportion(std::vector<Due>& dues, int32_t D) {
  double sum = 0;
  int64_t given = 0;
  std::vector<size_t> order;
  for (size_t i = 0; i < dues.size(); ++i) {
    if (!dues[i].whole) continue;
    sum += dues[i].x;
    dues[i].points = static_cast<int64_t>(std::floor(dues[i].x));
    given += dues[i].points;
    order.push_back(i);
  }
  const auto fraction = [&](size_t i) { return dues[i].x - std::floor(dues[i].x); };
  const auto rounds_up = [&](size_t i) { return ToInt64(dues[i].x) > dues[i].points; };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (fraction(a) != fraction(b)) return fraction(a) > fraction(b);
    return rounds_up(a) && !rounds_up(b);
  });
  const int64_t total = std::min<int64_t>(ToInt64(sum), D);
  for (size_t i = 0; i < order.size() && given < total; ++i, ++given) ++dues[order[i]].points;
}

void Distribute(GameState& g, Plan& p) {
  std::vector<Due> dues = Dues(g, p);
  Apportion(dues, p.D);
  for (const Due& d : dues) {
    if (!d.whole || d.points == 0)
      CashOut(g, p, d.h, d.k, d.x);
    else if (d.h == p.S)
      p.E = static_cast<int32_t>(d.points);
    else
      Receive(g, p, d.h, d.k, d.x, d.points);
  }
}

void PostCompletion(GameState& g, const Plan& p) {
  const std::string mode = !p.tax_free ? " taxable" : p.mostly ? " (mostly) tax-free" : " tax-free";
  g.Headline = g.Sym(p.P) + " completes" + mode + " spin-off of" + text::Str(p.D) + "% of stock of " + g.Sym(p.S);
  if (p.Tp > kMaxPlayers && !p.tax_free)
    g.Headline = "Spin-off of " + g.Sym(p.S) + " is nontaxable dividend to 80% parent of " + g.Sym(p.P) +
                 ", " + g.Sym(p.Tp);
  AddNews(g, p.S, 0);
  g.LastSpinQuarter = g.Quarter;
}

// S retires the part of its own stock it received: every other holder's
// percentage grows by 100 / (100 - E).
void RetireOwnStock(GameState& g, const Plan& p) {
  const int32_t E = p.E;
  if (E <= 0 || E >= 100) return;
  CorpControl(g, p.S);
  const bool all_public = E == g.PublicPct;
  for (int32_t h = kFirstCorp; h <= kMaxEntity; ++h)
    for (int32_t k = 1; k <= kHoldSlots; ++k)
      if (g.HoldCorp(k, h) == p.S)
        g.HoldShares(k, h) = ToInt64(static_cast<double>(g.HoldShares(k, h)) * 100.0 / (100 - E));
  g.Shares(p.S) = 0.01 * (100 - E) * g.Shares(p.S);
  AdjIndexDivisor(g, p.S, -E);
  AdjustCVTerms(g, p.S, 0, -E);
  AdjustAlertsForSplit(g, p.S, 0, -E);
  Restate(g, p.S, -E);
  BalanceOwnership(g, p.S, all_public ? 1 : 0);
  ChartsInsert(g, p.S);
  const int32_t k = HoldingSlot(g, p.S, p.P);
  if (k <= 0) return;
  const int64_t pct = g.HoldShares(k, p.S);
  const double U = g.MktValue(p.S) * 0.01 * static_cast<double>(pct) * p.D;
  if (p.tax_free || p.S == p.Tp) {
    g.HoldCost(k, p.S) -= U;
  } else if (pct >= 20 || (g.Owner(p.S) > 0 && g.Owner(p.S) == g.Owner(p.P))) {
    g.DV1(p.S) += U;
  } else {
    g.DV2(p.S) += U;
  }
}

void SettleParent(GameState& g, const Plan& p) {
  UpdateControl(g, p.P);
  UpdateControl(g, p.S);
  FindOptionPositions(g, 0, p.P, 0, 0);
  AdjustCVTerms(g, p.P, p.W, 0);
  AdjustAlertsForSplit(g, p.P, -p.W, 0);
  const double base = 100.0 * g.MktValue(p.P);
  const int32_t G = base > 0 ? std::min(30, ToInt32(100.0 * p.W / base)) : 30;
  AdjIndexDivisor(g, p.P, G);
  if (G > 15) g.PricePremium(p.P) -= 20;
  if (0.2 * g.ProjEarn(p.P) < std::fabs(p.D * g.ProjEarn(p.S) * 0.01)) EquityEarnings(g, p.P);
  g.MktValue(p.P) *= p.W > 20 * g.MktValue(p.P) ? 0.8 : 0.9;
  StockPrice(g, p.P);
  CircControl(g, p.P);
  CircControl(g, p.S);
}

}  // namespace

int32_t SpinOff(GameState& g, int32_t P, int32_t S, int32_t D) {
  int32_t result = 0;
  Trap(g, "SpinOff", [&] {
    if (!IsCorp(P) || !IsCorp(S)) return;
    Plan p;
    p.P = P;
    p.S = S;
    p.D = D;
    if (Denied(g, p) || !Terms(g, p)) return;
    if (!Permitted(g, p) || !Trial(g, p)) return PostBlock(g, p);
    CoverShortsAndTax(g, p);
    Distribute(g, p);
    PostCompletion(g, p);
    result = 1;
    RetireOwnStock(g, p);
    SettleParent(g, p);
  });
  return result;
}

void SetConsolParent(GameState& g, int32_t X) {
  const int32_t since = g.SubsidSince(X);
  if (since == 0 || since == g.Year) return;
  const std::string record = g.CorpSummary(X);
  if (text::ParseCount(record, "|") + 1 <= kMinSummaryFields) return;
  CorpControl(g, X);
  if (g.TaxParent <= kMaxPlayers) return;
  g.SubsidSince(X) = since;
  std::string rebuilt;
  for (long f = 1; f <= static_cast<long>(kSpinSummaryFields); ++f)
    rebuilt += (f == kTaxParentField ? std::to_string(g.TaxParent) : text::ParseField(record, "|", f)) + "|";
  SetSummary(g, X, std::move(rebuilt));
}

}  // namespace tess
