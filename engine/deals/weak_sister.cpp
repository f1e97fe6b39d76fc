// Businesses and stakes changing hands between corporations outside their
// quarterly turns: a healthy company buys part of the business of a weak
// sister in its industry, a parent folds a wholly owned subsidiary into
// itself, and a corporation short of cash sells part of a stake.
#include "engine/deals/weak_sister.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/industry_codes.h"
#include "engine/deals/liquidation.h"
#include "engine/finance/asset_desc.h"
#include "engine/finance/corporate_services.h"
#include "market/model_utils.h"
#include "market/supply_demand.h"
#include "market/valuation.h"
#include "reports/history_stats.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/funds.h"

namespace tess {
namespace {

constexpr int kSlots = 15;

bool Operating(const GameState& g, int32_t n) {
  return g.IndNum(n) >= 3 && g.IndNum(n) <= kUtilityIndustry;
}
bool Holding(const GameState& g, int32_t n) { return g.IndNum(n) == kHoldingIndustry; }
int32_t Draw(GameState& g, int32_t lo, int32_t hi) { return static_cast<int32_t>(g.rng.Range(lo, hi)); }

// ---- The weak sister's asset sale ----------------------------------------------

// One sale: the buyer n, the weak sister w, the book amount A of working
// capital sold, the premium q in percent and the proceeds P.
struct SisterSale {
  int32_t n = 0;
  int32_t w = 0;
  std::string step = "WeakSist";
  double A = 0;
  int32_t q = 0;
  double P = 0;
};

// The pair must be of one operating industry and the seller big enough and
// weak enough; the buyer needs twice the amount in cash.
bool SaleAgreed(GameState& g, SisterSale& s) {
  if (!Operating(g, s.n) || g.IndNum(s.n) != g.IndNum(s.w)) return false;
  s.step = "28501 IndNum%(N)=" + text::Str(g.IndNum(s.n));
  if (g.WorkingCapital(s.w) < 200) return false;
  CorpInfoItems(g, s.w);
  if (g.CredRating(s.w) > 6) return false;
  const double wc = g.WorkingCapital(s.w);
  s.A = 0.1 * wc + 0.15 * g.rng.Rnd() * wc;
  if (s.A < 75) s.A = 35 * g.rng.Rnd() + 50;
  return g.Cash(s.n) >= 2 * s.A;
}

// The buyer takes the working capital at the price; a premium becomes
// goodwill, a discount lowers it and, below nothing, is an extraordinary gain.
void BuyerBooks(GameState& g, const SisterSale& s, double r) {
  const int32_t n = s.n;
  g.WorkingCapital(n) += s.A;
  g.Goodwill(n) += 0.01 * s.q * s.A;
  if (g.Goodwill(n) < 0) {
    g.XORD(n) += ToInt64(-g.Goodwill(n));
    g.Goodwill(n) = 0;
  }
  g.Cash(n) -= 0.01 * r * s.A;
}

// The seller gives up the working capital for the proceeds less a tenth in
// costs, booking the difference as its gain or loss.
void SellerBooks(GameState& g, SisterSale& s, double r) {
  s.P = 0.9 * 0.01 * r * s.A;
  g.WorkingCapital(s.w) -= s.A;
  g.Cash(s.w) += s.P;
  g.XORD(s.w) += ToInt64(s.P - s.A);
}

// The equipment that goes with the working capital changes hands at book.
void MoveEquipment(GameState& g, const SisterSale& s) {
  double R = s.A * AssetReturnRate(g, s.w);
  g.Cash(s.w) += R;
  g.BusinessAssets(s.w) -= R;
  R = std::min(R, g.Cash(s.n));
  g.Cash(s.n) -= R;
  g.BusinessAssets(s.n) += R;
}

void SaleHeadline(GameState& g, const SisterSale& s) {
  AddNews(g, 0, 0);
  g.AssetSaleText.clear();
  AssetDesc(g, s.w);
  const auto amount = static_cast<int64_t>(text::RoundHalfEven(s.P));
  if (amount == 0 || g.AssetSaleText.empty()) {
    g.Headline.clear();
    return;
  }
  g.Headline = g.Sym(s.w) + " sells " + g.AssetSaleText + " to " + g.Sym(s.n);
  if (g.Headline.size() < 50)
    g.Headline += " for " + text::Trim(g.CurrencySym) + text::Trim(text::Str(static_cast<double>(amount))) +
                  " " + g.MillionWord + "illion";
  AddNews(g, s.w, s.n);
}

void SellToSister(GameState& g, SisterSale& s) {
  if (g.ST(s.w) != 1) {
    g.CashStep = 0;
    return;
  }
  if (!SaleAgreed(g, s)) return;
  s.q = AssetSalePremium(g, s.w);
  const double r = std::min(100 + s.q, 150);
  BuyerBooks(g, s, r);
  SellerBooks(g, s, r);
  MoveEquipment(g, s);
  g.CashStep = 0;
  SaleHeadline(g, s);
}

// ---- Random liquidation --------------------------------------------------------

bool WhollyOwned(const GameState& g, int32_t p, int32_t j) {
  return IsCorp(g.HoldCorp(j, p)) && g.HoldShares(j, p) == 100;
}

// A wholly owned subsidiary in a slot drawn at random; an operating parent
// takes only one of its own industry or a holding company.
int32_t DrawnSubsidiary(GameState& g, int32_t p) {
  const int32_t j = Draw(g, 1, kSlots);
  if (!WhollyOwned(g, p, j)) return 0;
  const int32_t t = g.HoldCorp(j, p);
  if (Operating(g, p) && g.IndNum(t) != g.IndNum(p) && !Holding(g, t)) return 0;
  return t;
}

// A holding company's first wholly owned holding company without a loss
// carry-forward worth keeping.
int32_t HoldingSubsidiary(GameState& g, int32_t p) {
  for (int32_t j = 1; j <= kSlots; ++j) {
    if (!WhollyOwned(g, p, j)) continue;
    const int32_t t = g.HoldCorp(j, p);
    if (Holding(g, t) && g.TaxLossCarry(t) >= -200 * g.ExchRate) return t;
  }
  return 0;
}

bool FoldsIn(GameState& g, int32_t p, int32_t t) {
  if (t == 0 || g.IndNum(t) == kBankIndustry || g.IndNum(t) == kInsurerIndustry) return false;
  const bool fits = g.IndNum(t) == g.IndNum(p) || Holding(g, t) ||
                    (Holding(g, p) && Operating(g, t) && g.Seed % 37 == 7);
  if (!fits) return false;
  if (g.TaxLossCarry(t) >= -200 * g.ExchRate) return true;
  // A loss worth keeping is kept, except now and then or where an operating
  // parent can use it at once.
  return 12 * g.rng.Rnd() < 1 || (Operating(g, p) && !Holding(g, t));
}

void LiquidateOne(GameState& g, int32_t p, int32_t& t) {
  if (g.IndNum(p) == kFundIndustry || g.ST(p) != 1 || g.HoldCorp(0, p) == 0) return;
  t = DrawnSubsidiary(g, p);
  if (t == 0 && Holding(g, p)) t = HoldingSubsidiary(g, p);
  if (FoldsIn(g, p, t)) Liquidate(g, p, t);
}

// ---- Stake sale by a corporation short of cash ---------------------------------

int32_t ShortOfCashSeller(GameState& g) {
  for (int draw = 0; draw < 10; ++draw) {
    const int32_t s = Draw(g, kFirstInsurer, kLastCompany);
    if (g.ST(s) == 1 && g.HoldCorp(0, s) >= 3 && g.Cash(s) <= g.JBOS(s) + g.Loan(s)) return s;
  }
  return 0;
}

// The points to sell of a stake of p percent; 0 keeps it.
int64_t PointsToSell(GameState& g, int64_t p, bool full_table) {
  if (p <= 0) return 0;
  if (p > 85) return p == 100 ? Draw(g, 2, 7) + 8 : Draw(g, 1, 4) + 2;
  if (p < 15 || (p < 20 && full_table)) return p;
  return 0;
}

}  // namespace

void SellPartOfStake(GameState& g, int32_t s) {
  const int32_t k = g.HoldCorp(0, s);
  int32_t j = Draw(g, 1, k);
  const int32_t smallest = k > 11 ? SmallestHolding(g, s) : 0;
  for (int32_t i = 1; smallest > 0 && i <= k; ++i)
    if (g.HoldCorp(i, s) == smallest) j = i;
  const int32_t c = g.HoldCorp(j, s);
  if (!IsCorp(c)) return;
  const int64_t points = PointsToSell(g, g.HoldShares(j, s), k == kSlots);
  if (points == 0) return;
  if (smallest == 0 && TrendRun(g, c) > 0) return;  // not into a rising market
  g.PassVal1 = s;
  g.PassVal2 = static_cast<double>(points);
  g.PassVal3 = 2;
  SellOff(g, c);
}

int32_t AssetSalePremium(GameState& g, int32_t c) {
  if (c < kFirstCompany || !Operating(g, c)) return 0;
  SupplyDemand(g, static_cast<int16_t>(g.IndNum(c)));
  int32_t q = ToInt32(g.MgmtQuality(c) + g.PassVal2);
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  q -= 8;
  if (q < -50) q = -50;
  if (q > 25) q = ToInt32(1.25 * q);
  if (q > 75) q = 75;
  if (std::abs(q) < 3) q = 0;
  return q;
}

void WeakSist(GameState& g) {
  SisterSale s;
  s.n = g.COCNT;
  s.w = g.CashStep;
  if (s.n < kFirstCompany || s.n > kMaxEntity || s.w < kFirstCompany || s.w == s.n) return;
  if (10 * g.rng.Rnd() > 1) return;
  Trap(
      g, "WeakSis", [&] { SellToSister(g, s); },
      [&s] {
        return " Companies N and N1 (# " + text::Str(s.n) + text::Str(s.w) + ") TestCode=" + s.step;
      });
}

void RandLiq(GameState& g) { LiquidateSubsidiaryOf(g, Draw(g, kFirstCompany, kMaxEntity)); }

void LiquidateSubsidiaryOf(GameState& g, int32_t p) {
  int32_t t = 0;
  Trap(
      g, "RandLiq", [&] { LiquidateOne(g, p, t); },
      [p, &t] { return "  PARENT = # " + text::Str(p) + " TARGET = # " + text::Str(t); });
}

void RandStakeSale(GameState& g) {
  const int32_t s = ShortOfCashSeller(g);
  if (s > 0) SellPartOfStake(g, s);
}

}  // namespace tess
