// Corporations and the commodity fund trading their stored commodities on
// price signals: a holding is sold when its market runs high (or when a
// holding picked at random has made enough), and a commodity is bought for
// storage when its market runs low.
#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "core/market_series.h"
#include "market/valuation.h"
#include "reports/history_stats.h"
#include "shell/play/headlines.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/physical_common.h"
#include "trading/commodity_values.h"
#include "trading/gold.h"
#include "trading/market_steps.h"
#include "trading/physical.h"
#include "trading/funds/fund_slots.h"

namespace tess {
namespace {


using commod::Fraction;

// What the call found and did.
struct Pass {
  int32_t entity = 0;
  std::string picked;      // commodity of the holding picked at random
  double picked_value = 0;
  double picked_cost = 0;
  std::string sold;
  int32_t result = 0;
};

bool OneIn(GameState& g, double n) { return n * Fraction(g) > n - 1; }

double SilverSignalPrice(const GameState& g) { return g.SilverPrice - 0.01 * g.GoldDrift; }

// Whether the market of `c` runs high enough to sell; a fresh draw each test.
bool SellSignal(GameState& g, const std::string& c) {
  if (c == "OIL") return g.OilPrice > 1.16 + 0.4 * Fraction(g) && !(g.OilCrisis == 1 && g.OilPrice < 3 + 2 * Fraction(g));
  if (c == "GOLD") return GoldBasePrice(g) > 1800 + 1200 * Fraction(g);
  if (c == "SILVER") return SilverSignalPrice(g) > 21 + 13 * Fraction(g);
  if (c == "WHEAT") return g.WheatPrice > 8 + 5 * Fraction(g);
  if (c == "CORN") return g.CornPrice > 7.5 + 3.5 * Fraction(g);
  if (c == "BITCOIN") return g.BitcoinPrice > 225000 + 25000 * Fraction(g);
  return c == "ETHEREUM" && g.EthereumPrice > 6500 + 500 * Fraction(g);
}

// Whether one of the three alternatives of `c` proposes a purchase.
bool BuySignal(GameState& g, const std::string& c) {
  if (c == "OIL") {
    const double p = g.OilPrice;
    return p < 0.4 + 0.5 * Fraction(g) || (p < 1.15 && TrendRun(g, kOilSeries) > 3) ||
           (g.OilCrisis < 1 && OneIn(g, 11) && p < 1.5);
  }
  if (c == "GOLD") {
    const double p = GoldBasePrice(g);
    return p < 600 + 700 * Fraction(g) || (p < 1350 && TrendRun(g, kGoldSeries) > 3) || (OneIn(g, 10) && p < 1800);
  }
  if (c == "SILVER") {
    const double p = g.SingleScreen == 1 ? SilverSignalPrice(g) : g.SilverPrice;
    return p < 9 + 7 * Fraction(g) || (p < 15 && TrendRun(g, kSilverSeries) > 4) || (OneIn(g, 9) && p < 19);
  }
  if (c == "WHEAT") {
    const double p = g.WheatPrice;
    return p < 2 + 2.75 * Fraction(g) || (p < 5.2 && TrendRun(g, kWheatSeries) > 5) || (OneIn(g, 8) && p < 9.5);
  }
  const double p = g.CornPrice;
  return p < 2 + 2.6 * Fraction(g) || (p < 4.8 && TrendRun(g, kCornSeries) > 5) || (OneIn(g, 7) && p < 9);
}

// One time in two, a holding among the first ten records is examined: a
// player's ends the call (false), the owner examined last time is passed
// over.
bool RandomPick(GameState& g, Pass& s) {
  const long count = phys::Count(g);
  if (s.entity != 0 || 2 * Fraction(g) <= 1 || count <= 5) return true;
  const std::string r = g.PhysLedger(commod::WholeFrom(g, 1, static_cast<int32_t>(std::min<long>(count, 10))));
  const auto o = static_cast<int32_t>(phys::Field(r, 2));
  if (o >= 1 && o <= g.NumPlayers) return false;
  if (o < 1 || o > kMaxEntity || g.ST(o) != 1) return true;
  if (o == g.LastPhysSeller) return true;
  g.LastPhysSeller = s.entity = o;
  s.picked = phys::Name(r);
  s.picked_value = PhysHoldingValue(g, o, s.picked);
  s.picked_cost = g.PhysCostTotal;
  return true;
}

// The trader: the given or picked entity, or one drawn (the commodity fund
// one time in twenty); at most 20 attempts.
bool ChooseEntity(GameState& g, Pass& s) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (s.entity == 0) s.entity = 20 * Fraction(g) > 19 ? funds::kCommodityFund : commod::WholeFrom(g, kFirstCompany, kLastCompany);
    const bool other_fund = s.entity >= kFirstFund && s.entity < funds::kCommodityFund;
    if (s.entity >= 1 && s.entity <= kMaxEntity && g.ST(s.entity) == 1 && !other_fund) return true;
    s.entity = 0;
  }
  return false;
}

std::string SaleCandidate(GameState& g, const Pass& s) {
  for (const char* c : phys::kCommodities)
    if (SellSignal(g, c) && PhysHoldingValue(g, s.entity, c) > 0) return c;
  if (s.picked.empty() || g.LastPhysSeller != s.entity) return "";
  const double gain = s.picked_value - s.picked_cost;
  if (gain > 100 * g.ExchRate && gain > s.picked_cost * (0.3 + 0.2 * Fraction(g))) return s.picked;
  return s.picked_value < 50 * g.ExchRate ? s.picked : "";
}

std::string SaleHeadline(GameState& g, int32_t n, const std::string& c, double p, const std::string& price) {
  std::string h = g.Sym(n) + " liquidates entire physical holdings of " + phys::Word(c) + " @ " + price;
  if (2 * Fraction(g) > 1) h = text::Replace(h, "liquidates", "sells off");
  if (p < 100) h = text::Replace(h, "entire", "most of");
  if (p < 50) h = text::Replace(h, "most of", "some of");
  if (phys::IsCoin(c)) h = text::Replace(h, " physical", "");
  return h;
}

void Sale(GameState& g, Pass& s) {
  if (PhysHoldingValue(g, s.entity, "") <= 0) return;
  const std::string c = SaleCandidate(g, s);
  if (c.empty()) return;
  g.CommodSel = c;
  const std::string price = (g.CurrencyCode != "USA" ? "US$" : "$") + PhysPriceText(g, c);
  double p = std::min(100.0, 20 + 150 * Fraction(g));
  double value = s.picked_value;
  if (s.picked.empty()) value = p < 100 ? PhysHoldingValue(g, s.entity, c) : 0;
  if (value < 300 * g.ExchRate) p = 100;
  FrontSellPhysCommod(g, s.entity, 0, 2, static_cast<float>(p));
  s.result = -1;
  g.Headline = SaleHeadline(g, s.entity, c, p, price);
  AddNews(g, s.entity, 0);
  s.sold = c;
}

// A fund buys only while its stored holdings are a small part of it.
bool FundHasRoom(GameState& g, int32_t n) {
  if (g.IndNum(n) != kFundIndustry) return true;
  CorpInfoItems(g, n);
  const double held = PhysHoldingValue(g, n, "");
  return held <= 0.35 * g.TotalAssets && held <= 3 * g.Cash(n);
}

void Purchase(GameState& g, Pass& s) {
  const int32_t n = s.entity;
  if (phys::Count(g) > 200 || g.Cash(n) < 300 * g.ExchRate) return;
  if (!FundHasRoom(g, n)) return;
  std::string candidate;
  for (const char* c : {"OIL", "GOLD", "SILVER", "WHEAT", "CORN"}) {
    if (!BuySignal(g, c)) continue;
    const bool dropped = PhysHoldingValue(g, n, c) > 0 || s.sold == c;
    candidate = dropped ? "" : c;
  }
  if (candidate.empty()) return;
  const int32_t industry = g.IndNum(n);
  if (candidate == "GOLD" && industry != kGoldMiners && industry != kFundIndustry) return;
  if (IsFund(n) && n != funds::kCommodityFund) return;
  g.CommodSel = candidate;
  BuyPhysCommod(g, n, 2);
  if (FindPhysRecord(g, n, candidate) > 0) s.result = 1;
}

int32_t Run(GameState& g, int32_t entity) {
  if (g.Year == g.StartYear && g.Quarter == 1 && g.COCNT < 501) return 0;
  if (entity >= kFirstCorp && entity <= kLastInsurer) return 0;
  Pass s;
  s.entity = entity;
  if (!RandomPick(g, s)) return 0;
  if (!ChooseEntity(g, s)) return 0;
  Sale(g, s);
  Purchase(g, s);
  return s.result;
}

}  // namespace

int32_t PhysLiquidations(GameState& g, int32_t entity) {
  int32_t result = 0;
  Trap(g, "PhysLiquidations", [&] { result = Run(g, entity); }, nullptr, [entity] { return entity; });
  return result;
}

}  // namespace tess
