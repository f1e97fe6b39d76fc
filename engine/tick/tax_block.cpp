// The corporation's tax for the quarter and its net income, and the reset
// of the period that follows the close: the regular dividend, the damped
// price move, the cash-shortage ladder and the insolvency test.
#include <algorithm>
#include <cmath>

#include "core/industry_codes.h"
#include "engine/finance/corporate_finance.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/quarter_blocks.h"
#include "market/market_tables.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "text/single.h"

namespace tess {
namespace {

// The consolidated parent buys all of N's credits: it pays N for them and
// takes them over, at the expense of its equity income.
double ParentBuysCredits(GameState& g, int32_t n, int32_t parent) {
  const double credits = g.TaxCred(n);
  g.Cash(parent) -= credits;
  g.TaxCred(parent) += credits;
  g.EQN(parent) -= credits;
  return credits;
}

void UseTaxCredits(GameState& g, TickContext& t, double payable) {
  const int32_t n = t.N;
  if (g.TaxCred(n) <= 0) return;
  const bool parent_buys = t.TaxParent > 10;
  if (t.StatutoryTax > 0) {
    t.TaxCreditsUsed =
        parent_buys ? ParentBuysCredits(g, n, t.TaxParent) : std::min(g.TaxCred(n), payable);
    g.Cash(n) += t.TaxCreditsUsed;
    g.TaxCred(n) -= t.TaxCreditsUsed;
    t.StatutoryTax -= t.TaxCreditsUsed;
    // Credits still booked shelter the tax that is left; they stay booked.
    if (t.StatutoryTax > 0 && g.TaxCred(n) > 0) {
      const double more = std::min(t.StatutoryTax, g.TaxCred(n));
      t.TaxCreditsUsed += more;
      t.StatutoryTax -= more;
    }
  } else if (parent_buys) {
    t.TaxCreditsUsed = ParentBuysCredits(g, n, t.TaxParent);
    g.Cash(n) += t.TaxCreditsUsed;
    g.TaxCred(n) = 0;
    t.StatutoryTax -= t.TaxCreditsUsed;
  } else if (payable > 0) {
    t.TaxCreditsUsed = std::min(g.TaxCred(n), payable);
    g.Cash(n) += t.TaxCreditsUsed;
    g.TaxCred(n) -= t.TaxCreditsUsed;
  }
}

// Small extraordinary items are folded into net income; earnings well off
// last year's pace move investor sentiment.
void ExtraordinaryAndSentiment(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const double xord = static_cast<double>(g.XORD(n));
  t.ExtraItems = g.EQX(n) + xord - 0.01_sgl * g.CorpTaxRate * xord;
  if (std::fabs(t.ExtraItems) < 0.05_sgl * std::fabs(t.NetIncome)) {
    t.NetIncome += t.ExtraItems;
    t.ExtraItems = 0;
  }
  const double pace = 0.25_sgl * g.PL1(n);
  if (t.NetIncome > pace) g.PricePremium(n) += ToInt32(10 * g.rng.Rnd() + 5);
  if (t.NetIncome < pace) g.PricePremium(n) -= ToInt32(10 * g.rng.Rnd() + 5);
}

bool Insolvent(GameState& g, int32_t n) {
  CorpInfoItems(g, n);
  if (g.IndNum(n) == kInsurerIndustry)
    return g.NetWorth < 0 && std::fabs(g.NetWorth) > 0.2_sgl * g.TotalAssets;
  return 0.8_sgl * (g.TotalDebt - g.ContingencyReserve(n)) > g.TotalAssets;
}

}  // namespace

void TaxBlock(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  g.PassVal1 = t.TaxableIncome;
  g.TaxParent = 0;
  CorpTaxCalc(g, n);
  t.TaxParent = g.TaxParent;
  const double carry_saving = g.PassVal1, payable = g.PassVal2, group_benefit = g.PassVal3;
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  t.TaxNote = (group_benefit > 0 ? 1 : 0) + (carry_saving > 0 ? 2 : 0);
  t.StatutoryTax = 0.01_sgl * g.CorpTaxRate * (g.PL(n) + 0.5_sgl * g.DV2(n));
  UseTaxCredits(g, t, payable);
  t.NetIncome = g.DV2(n) + g.PL(n) + g.EQN(n) - t.StatutoryTax - t.LevyTotal;
  if (g.IndNum(n) == kFundIndustry) {
    // A fund's income passes through untaxed; its year's capital gains wait
    // for the fourth quarter.
    t.NetIncome = g.DV2(n) + g.PL(n);
    g.ContingencyReserve(n) = 0;
    t.ExtraItems = t.FUNDXORD;
    return;
  }
  ExtraordinaryAndSentiment(g, t);
}

void PeriodResetBlock(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (g.ST(n) != 1 || n < 86) return;
  t.LABEL = "26100";
  g.DV1(n) = g.DV2(n) = g.EQN(n) = g.EQX(n) = g.PL(n) = g.TaxAccrued(n) = 0;
  if (g.IndNum(n) != kFundIndustry) g.XORD(n) = 0;
  t.EarningsToDate = g.EarnYTD(n);
  FundDistBlock(g, t);
  g.PriceMode = 2;
  StockPrice(g, n);
  CashShortBlock(g, t);
  if (t.BankruptcyReason == 0 && Insolvent(g, n)) t.BankruptcyReason = kReasonInsolvent;
  if (t.BankruptcyReason == 0 || t.BankruptcyReason == kReasonFiled) return;
  g.PassVal1 = t.BankruptcyReason;
  g.PassVal2 = 0;
  Bankruptcy(g, n);
}

}  // namespace tess
