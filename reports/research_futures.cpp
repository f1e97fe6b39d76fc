// The research report on a company's futures and stored commodities: the
// hedges of a company whose industry hedges its commodities, with the share
// of last quarter's earnings they made; speculation in futures; and a large
// store of physical commodities bought at a very different price.
#include <cmath>
#include <string>

#include "engine/tick/corp_summary.h"
#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "reports/research_operations.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodity_values.h"
#include "trading/futures_desk.h"

namespace tess {
namespace {

// The summary fields of last quarter's net income and pre-tax hedging result.
constexpr long kNetIncomeField = 3;
constexpr long kHedgeResultField = 38;
// A hedging result is told when it made at least this share of earnings.
constexpr int32_t kToldShare = 10;
// Stored goods are told from this purchase cost on.
constexpr double kMinStoredCost = 15;

bool HedgingIndustry(int32_t industry) {
  return In(industry, {7, 8, 11, 15, 16, 23, 25, 28, kBrokerageIndustry, 50, 52, 69});
}

// A held commodity's name as a sentence reads it.
std::string CommodityWord(const std::string& held) {
  if (held == "OIL") return "crude oil";
  if (held == "STOCKS") return "stock index";
  if (held == "BITCOIN" || held == "ETHEREUM") return text::MixedCase(held);
  return text::LCase(held);
}

std::string HedgeLine(const std::string& held, bool brokerage) {
  if (brokerage)
    return std::string("<< The company has ") + (held == "STOCKS" ? "stock index" : "established") +
           " futures positions, on which it is";
  const std::string what = held == "NO" || held == "STOCKS" ? "commodity" : CommodityWord(held);
  return "<< The company has " + what + " hedges in place, on which it is";
}

// The line on the share of last quarter's net income that the hedges made,
// empty when it is not told; its lead-in goes at the end of the result line.
std::string HedgeShare(GameState& g, int32_t e, std::string& result_line, bool brokerage) {
  const int64_t hedge =
      ToInt64(static_cast<double>(ToInt64(SummaryField(g, e, kHedgeResultField))) * (1 - 0.01 * g.CorpTaxRate));
  if (hedge <= 10 * g.ExchRate) return "";
  const int64_t income = ToInt64(SummaryField(g, e, kNetIncomeField));
  const int64_t pct =
      income == 0 ? 0 : ToInt64(std::abs(100.0 * static_cast<double>(hedge) / static_cast<double>(income)));
  if (pct < kToldShare || income <= 0) return "";
  result_line += brokerage ? " Futures" : " Its hedging";
  std::string share = income <= hedge ? "   activities accounted for all of last quarter's earnings."
                                      : "   program accounted for " + Masked("* ####", pct) + "% of last quarter's net income.";
  if (brokerage) {
    Sub(share, "activities", "trading");
    Sub(share, "program", "trading");
  }
  return share;
}

void FuturesSpeculation(GameState& g, ResearchText& r) {
  const std::string held = HeldCommodity(g, r.entity, 1);
  r.Put("<< The company has been speculating in the futures markets, and");
  r.Put(std::string("   currently shows a substantial ") + ProfitWord(r.futures_gain) + " on its open positions.");
  r.Put(held == "NO" ? "   It has futures positions in multiple commodities, at present."
                     : "   All of its current positions are in " + CommodityWord(held) + " futures.");
}

void StoredCommodities(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const double value = PhysHoldingValue(g, e, "");
  const double cost = g.PhysCostTotal;
  if (value <= 3 * g.MktValue(e) || std::abs(value - cost) <= g.MktValue(e) || cost <= kMinStoredCost) return;
  const std::string held = HeldCommodity(g, e, 2);
  const std::string verb = Chance(g, 2, 1) ? "invested in" : "bought";
  r.Put("<< " + g.Sym(e) + " has " + verb + " and stored physical " + (held == "NO" ? "commodities" : CommodityWord(held)) +
        ", on which");
  r.Put(std::string("   it is showing a significant unrealized ") + (ToInt64(value - cost) >= 0 ? "gain" : "loss") +
        " at present.");
}

}  // namespace

bool CommodityHedging(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const int32_t industry = g.IndNum(e);
  if (!HedgingIndustry(industry) || std::abs(r.futures_gain) <= g.MktValue(e)) return false;
  const bool brokerage = industry == kBrokerageIndustry;
  r.Put(HedgeLine(HeldCommodity(g, e, 1), brokerage));
  std::string result_line = std::string("   currently showing a substantial unbooked ") + ProfitWord(r.futures_gain) + ".";
  const std::string share = HedgeShare(g, e, result_line, brokerage);
  r.Put(result_line);
  if (!share.empty()) r.Put(share);
  return true;
}

void Speculation(GameState& g, ResearchText& r, bool hedged) {
  if (!hedged && std::abs(r.futures_gain) > 2 * g.MktValue(r.entity)) FuturesSpeculation(g, r);
  StoredCommodities(g, r);
}

}  // namespace tess
