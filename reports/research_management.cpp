// The research report's last section before the financial condition: how
// the management compares with its industry's, what the company spends on
// research or marketing, its unused tax credits, and a price-earnings
// ratio far from the usual range.
#include <string>

#include "core/industry_codes.h"
#include "market/supply_demand.h"
#include "reports/research_report.h"
#include "shell/calendar.h"

namespace tess {
namespace {

// Spending above these levels of the company's income is told, and above
// the second one it earns research tax credits.
constexpr int32_t kToldSpending = 7;
constexpr int32_t kHeavySpending = 10;
// The usual range of price-earnings ratios, and the net worth (in market
// values) that makes a high ratio worth telling.
constexpr double kLowPE = 7;
constexpr double kHighPE = 28;
constexpr double kRichNetWorth = 200;

std::string ManagementWords(int32_t against_industry) {
  if (against_industry > 8) return "very capable";
  if (against_industry < -10) return "grossly incompetent";
  if (against_industry < -6) return "very incompetent";
  return against_industry >= 0 ? "reasonably competent" : "somewhat mediocre";
}

std::string SpendingObject(int32_t industry) {
  if (industry == kBankIndustry) return "net interest income on advertising";
  if (industry == kInsurerIndustry) return "net premium income on advertising";
  if (SpendType(static_cast<int16_t>(industry)) == 2) return "sales on advertising and marketing";
  return "sales on R & D (research & development)";
}

void Spending(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const int32_t industry = g.IndNum(e);
  if (g.SpendRate(e) <= kToldSpending) return;
  r.Put("<< " + g.Sym(e) + " spends " + std::to_string(g.SpendRate(e)) + "% of its " + SpendingObject(industry) + ".");
  if (g.SpendRate(e) > kHeavySpending && SpendType(static_cast<int16_t>(industry)) == 1)
    r.Put("   It is generating significant tax credits from R&D spending.");
}

void TaxCredits(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  if (g.TaxCred(e) <= 3 * g.MktValue(e)) return;
  r.Put(std::string("<< The company has large ") + (g.TaxLossCarry(e) < 0 ? "accrued" : "unused") +
        " R&D and/or Investment Tax Credits.");
}

void PriceEarnings(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  if (g.PL1(e) <= 0) return;
  const double pe = 100 * g.MktValue(e) / g.PL1(e);
  const char* word = nullptr;
  if (pe > kHighPE && g.NetWorth > kRichNetWorth * g.MktValue(e)) word = "high";
  if (pe < kLowPE) word = "low";
  if (word) r.Put("<< The stock of " + g.Sym(e) + " trades at a very " + word + " P/E ratio.");
}

}  // namespace

void ResearchManagement(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  if (g.IndNum(e) < kHoldingIndustry) {
    r.Put("<< Current " + g.Sym(e) + " management appears to be " + ManagementWords(MagVsIndustry(g, e, 0)) + ".");
    Spending(g, r);
  }
  TaxCredits(g, r);
  PriceEarnings(g, r);
}

}  // namespace tess
