// The research report's operations section: a holding company's note, or an
// operating company's industry, operating assets, the industry's
// profitability and supply-demand outlook, growth and working capital,
// investment tax credits and a brokerage's fund advice, then its market
// position and hedges; then, for every company but a fund, speculation and
// stored commodities, swaps, a stock block for sale and extraordinary
// items.
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/member_lists.h"
#include "market/model_utils.h"
#include "market/supply_demand.h"
#include "reports/earnings_story.h"
#include "reports/research_operations.h"
#include "text/strings.h"
#include "trading/funds.h"
#include "trading/swaps.h"

namespace tess {
namespace {

// Entities from here on are told about speculation and stored goods.
constexpr int32_t kFirstSpeculator = kFirstInsurer + 1;
// Industry names this long leave no room for "as a whole ".
constexpr size_t kLongIndustryName = 16;

void ClearScratch(GameState& g) { g.PassVal1 = g.PassVal2 = g.PassVal3 = 0; }

void OperatingAssets(GameState& g, ResearchText& r) {
  if (g.TotalAssets <= 50) return;
  const double a = 100 * g.WorkingCapital(r.entity) / g.TotalAssets;
  if (a < 20) r.Put("<< Only " + Masked("##.0", a) + "% of its assets are operating assets.");
}

// How profitable the industry is: its companies' management less their
// spending, on average, plus its supply shortfall.
std::string ProfitAdverb(GameState& g, int16_t industry) {
  SupplyDemand(g, industry);
  const double gap = g.PassVal1;
  ClearScratch(g);
  double sum = 0;
  const auto& members = IndustryMembers(g, industry);
  for (const int16_t m : members) sum += g.MgmtQuality(m) - g.SpendRate(m);
  const double f = (members.empty() ? 0 : sum / static_cast<double>(members.size())) + gap;
  if (f > 19.4) return "very ";
  if (f < 10.4) return "un";
  return "fairly ";
}

// Whether the supply-demand gap holds, shrinks or widens over half a year;
// empty for an industry without demand, which has no gap to tell.
std::string Outlook(GameState& g, int16_t industry, bool unprofitable) {
  SupplyDemand(g, industry);
  const double demand = static_cast<double>(g.IndDemand(industry));
  const double demand_ahead = demand * (1 + 0.005 * g.IndGrowth(industry));
  const double capacity = g.IndTotal, capacity_ahead = g.PassVal3;
  ClearScratch(g);
  if (demand == 0 || demand_ahead == 0) return "";
  const double now = 100 * (1 - capacity / demand);
  const double ahead = 100 * (1 - capacity_ahead / demand_ahead);
  if (std::floor(now) == std::floor(ahead))
    return std::string("   is stable") + (unprofitable ? ", with no indication of near-term improvement" : "") + ".";
  if (now > ahead) return unprofitable ? "   is still worsening." : "   is deteriorating.";
  return unprofitable ? "   is improving." : "   is still improving.";
}

void Profitability(GameState& g, ResearchText& r, int16_t industry) {
  const std::string adverb = ProfitAdverb(g, industry);
  const std::string outlook = Outlook(g, industry, adverb == "un");
  if (outlook.empty()) return;
  const std::string name = g.IndName(industry);
  r.Put("<< While the " + text::MixedCase(name) + " industry " + (name.size() < kLongIndustryName ? "as a whole " : "") +
        "is currently");
  r.Put("   " + adverb + "profitable, the industry supply-demand situation");
  r.Put(outlook);
}

void Growth(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const double needed = AssetReturnRate(g, e) * g.WorkingCapital(e);
  const double means = g.BorrowPower + g.BusinessAssets(e);
  if (g.GR(e) <= 30) {
    if (means < 0.95 * needed) r.Put("<< The company is experiencing a serious working capital shortage.");
    return;
  }
  const bool short_soon = g.BusinessAssets(e) > 0 && means < needed && g.CreditAvail == 0;
  r.Put("<< The company is expanding at a rapid " + std::to_string(g.GR(e)) + "% rate" + (short_soon ? ", but its" : "."));
  if (short_soon) r.Put("   growth may soon be slowed by a working capital shortage.");
}

void FundAdvice(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const int32_t k = FundsAdvised(g, e);
  if (k > 0) {
    r.Put("<< " + g.Sym(e) + " " +
          (k > kLastCompany ? "is fund manager for " + g.CorpName(k) + " (" + g.Sym(k) + ")."
                            : "manages and advises " + std::to_string(k) + " Exchange-Traded Funds (ETFs)."));
  }
  const double fees = AdviserFeeIncome(g, e);
  if (fees > 2)
    r.Put("   Projected pre-tax quarterly advisory fee income is " + Money(g, kWholeMask, fees) + " " + g.UnitLetter + ".");
}

void OperatingCompany(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const auto industry = static_cast<int16_t>(g.IndNum(e));
  r.Put("<< " + g.Sym(e) + " is in the " + g.IndName(industry) + " industry.");
  OperatingAssets(g, r);
  Profitability(g, r, industry);
  Growth(g, r);
  if (g.GR(e) > 14 && SpendType(industry) != 1)
    r.Put("<< " + g.Sym(e) + "'s rapid growth generates large Investment Tax Credits.");
  if (industry == kBrokerageIndustry) FundAdvice(g, r);
  MarketPosition(g, r);
}

}  // namespace

void ResearchOperations(GameState& g, ResearchText& r) {
  const int32_t industry = g.IndNum(r.entity);
  bool hedged = false;
  if (industry == kHoldingIndustry) {
    r.Put("<< " + g.Sym(r.entity) + " is a holding/trading company, with no operating assets.");
  } else if (industry > kInsurerIndustry && industry < kHoldingIndustry) {
    OperatingCompany(g, r);
    hedged = CommodityHedging(g, r);
  }
  if (r.entity >= kFirstSpeculator) Speculation(g, r, hedged);
  InterestRateSwaps(g, r);
  StockOffered(g, r);
  ExtraordinaryItems(g, r);
}

}  // namespace tess
