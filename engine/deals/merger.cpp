// A stock-for-stock merger: the offer, its price and costs, the banking
// regulators, and the charge for the costs that every outcome carries.
#include "engine/deals/merger.h"

#include <string>
#include <utility>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/merger_steps.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess {
namespace merger {
namespace {

constexpr int32_t kQuoteMode = 0;
constexpr double kCostCeiling = 100;  // U.S. millions, above which costs are a flat 90..110

// A drawn premium of 15..50, 10 lower for a dear one on a widely held target.
int32_t DrawPremium(GameState& g, int32_t T) {
  int32_t P = ToInt32(g.rng.Rnd() * 35 + 15);
  if (P <= 32) return P;
  CorpControl(g, T);
  return g.PublicPct > 85 ? P - 10 : P;
}

// One corporate holding of a side's stock: its cost basis counts in the
// side's base, unless it is an excess-loss account of a holder other than
// the other side.
void Count(Side& s, int32_t holder, int32_t other, double cost) {
  if (cost < 0 && holder != other) {
    s.ela = -cost;
    s.ela_holder = holder;
    return;
  }
  s.base += cost;
}

void CrossHolding(GameState& g, Side& s, int32_t holder, int32_t held) {
  const int32_t k = HoldingSlot(g, holder, held);
  if (k <= 0) return;
  s.cross_pct = g.HoldShares(k, holder);
  s.cross_cost = static_cast<double>(g.HoldCost(k, holder));
}

void Costs(GameState& g, Deal& d) {
  const double a = g.MktValue(d.A), t = g.MktValue(d.T);
  d.C = a < t ? (t + a) * 0.3 : t * 0.6;
  if (d.C > g.ExchRate * kCostCeiling) d.C = g.ExchRate * (90 + 20 * g.rng.Rnd());
  for (int32_t k = 1; k <= kHoldSlots; ++k)
    if (g.HoldCorp(k, d.A) == d.T) d.C *= 1 - 0.01 * static_cast<double>(g.HoldShares(k, d.A));
  CorpInfoItems(g, d.A);
  d.rating = g.RatingText;
  d.net_worth = g.NetWorth;
}

bool StartsWithBanking(const std::string& h) { return h.compare(0, 7, "Banking") == 0; }

// Two banks of different groups need the regulators' consent, which they
// give in one quarter of six.
bool RegulatorsHalt(GameState& g, Deal& d) {
  if (g.IndNum(d.A) != kBankIndustry || g.IndNum(d.T) != kBankIndustry) return false;
  if ((g.Year + g.Quarter + d.T + d.A) % 6 == 1 || g.Owner(d.A) == g.Owner(d.T)) return false;
  g.Headline = "Banking regulators halt attempted merger of " + g.Sym(d.A) + " and " + g.Sym(d.T);
  if (!StartsWithBanking(g.Headlines(60))) AddNews(g, d.A, d.T);
  d.C *= 0.2;
  ChargeCosts(g, d);
  return true;
}

// The target is carried at the offer price while the holders vote.
void PriceOffer(GameState& g, Deal& d) {
  g.MktValue(d.T) *= (100 + d.P) * 0.01;
  d.V = 100;
  g.Seed += 1;
  CorpControl(g, d.T);
  if (g.LargestHolder != d.A) d.L = g.LargestHolder;
  d.target_float = g.PublicPct;
  CorpControl(g, d.A);
}

void Run(GameState& g, Deal& d, int32_t& premium) {
  if (!IsCorp(d.A) || !IsCorp(d.T)) return;
  d.mv0 = g.MktValue(d.T);
  g.PriceMode = kQuoteMode;
  StockPrice(g, d.T);
  d.price_text = g.PriceText;
  if (g.IndNum(d.T) == kFundIndustry) return;
  if (premium <= 0) premium = DrawPremium(g, d.T);
  d.P = premium;
  if (d.A == d.T) return;
  Prepare(g, d);
  Costs(g, d);
  if (d.net_worth / 2 < d.C) return;
  d.proposer = d.A;
  if (RegulatorsHalt(g, d)) return;
  PriceOffer(g, d);
  if (Vote(g, d)) Settle(g, d);
}

}  // namespace

void Prepare(GameState& g, Deal& d) {
  for (int32_t h = kFirstCorp; h <= kMaxEntity; ++h) {
    if (g.ST(h) != 1) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (g.HoldShares(k, h) <= 0) continue;
      const double cost = static_cast<double>(g.HoldCost(k, h));
      if (g.HoldCorp(k, h) == d.A) Count(d.a, h, d.T, cost);
      if (g.HoldCorp(k, h) == d.T) Count(d.t, h, d.A, cost);
    }
  }
  for (int i = 0; i < 5; ++i) CorpControl(g, d.A);
  d.a.base += g.MktValue(d.A) * g.PublicPct;
  CorpControl(g, d.T);
  d.t.base += g.MktValue(d.T) * g.PublicPct;
  CrossHolding(g, d.a, d.A, d.T);
  CrossHolding(g, d.t, d.T, d.A);
}

void ChargeCosts(GameState& g, Deal& d) {
  const int32_t payer = d.proposer;
  const int32_t other = payer == d.A ? d.T : d.A;
  g.Cash(payer) -= d.C;
  g.PL(payer) -= d.C;
  if (d.C < 1) return;
  g.Headline = g.Sym(payer) + " incurred costs of " + text::Trim(g.CurrencySym) +
               text::Trim(text::Using("##########.0", d.C)) + " " + g.MillionWord + "illion" +
               g.CurrencyUnit + " in " + g.Sym(other) + " merger" + d.attempt + ".";
  // A failed attempt leaves the text for the tick burst's final flush.
  if (d.attempt.empty()) AddNews(g, 0, 0);
}

}  // namespace merger

void ExecuteMerger(GameState& g, int32_t& A, int32_t& T, int32_t& mode, int32_t& premium) {
  mode = 2;
  merger::Deal d{A, T};
  Trap(g, "ExecuteMerger", [&] { merger::Run(g, d, premium); },
       [&] { return "  ACQUIRER = # " + std::to_string(A) + " TGT = # " + std::to_string(T); });
}

}  // namespace tess
