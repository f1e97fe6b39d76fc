// The close of a corporation's quarter: goodwill, taxable income and tax,
// special charges, the year to date, the dividend decision or a growth
// response, and now and then a special dividend.
#include <algorithm>
#include <cmath>

#include "core/industry_codes.h"
#include "engine/finance/corporate_finance.h"
#include "engine/finance/corporate_issues.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/quarter_blocks.h"
#include "market/dividends.h"
#include "market/market_tables.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "trading/convertibles.h"

namespace tess {
namespace {

constexpr int16_t kLowestGrowth = -10;

bool OperatingIndustry(int32_t ind) { return ind > kInsurerIndustry && ind < kHoldingIndustry; }

int16_t Rounded(double v) { return ToInt16(v); }

void BooksBeforeTax(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (n > 130 && g.Goodwill(n) != 0) {
    t.GoodwillCharge = GetGdWillCharge(g, n, 0);
    g.PL(n) -= t.GoodwillCharge;
    g.Goodwill(n) -= t.GoodwillCharge;
  }
  if (g.IndNum(n) == kInsurerIndustry) InsurerBlock(g, t);
  t.TaxableIncome = 0.35_sgl * g.DV1(n) + g.PL(n) + 0.5_sgl * g.DV2(n) + static_cast<double>(g.XORD(n)) +
                    g.TaxAccrued(n);
}

void SpecialCharges(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  t.NetIncome -= g.PendingCharge(n);
  g.ContingencyReserve(n) += g.PendingCharge(n);
  t.ChargeToReserve = g.PendingCharge(n);
  g.PendingCharge(n) = 0;
}

// A thin-margin company with room in its market and cash to spend grows
// faster; one with a large share and little margin slows down.
void GrowthResponse(GameState& g, TickContext& t, int32_t m) {
  const int32_t n = t.N;
  int16_t& gr = g.GR(n);
  g.PassVal1 = m;
  t.CashOutlook = CashFlowProj(g, n, 2);
  const int32_t outlook = t.CashOutlook;
  const bool wide = m > 10 * g.rng.Rnd() + 10;
  const bool room = t.MSHARE < g.rng.Range(0, 10) + 5;
  if (wide && room && outlook < 7) {
    if (gr < 10 && outlook < 5) gr = Rounded(gr + 4 * g.rng.Rnd());
    if (t.MSHARE < 10 && gr < 12) gr = Rounded(gr + 6 * g.rng.Rnd());
    if (t.MSHARE < 5 && gr < 17) gr = Rounded(gr + 8 * g.rng.Rnd());
    gr = Rounded(gr + 10 - 2 * outlook);
    return;
  }
  const bool thin = m < g.rng.Range(0, 7) + 5;
  const bool large = t.MSHARE > g.rng.Range(0, 10) + 5;
  const bool fast = gr > g.IndGrowth(g.IndNum(n)) - 3 + g.rng.Range(0, 5);
  if (!(thin && large && fast && !MoneyEased(g))) return;
  gr = Rounded(gr - 5);
  if (gr > 8 && 3 * g.rng.Rnd() > g.GDPRate) gr = Rounded(gr * 0.8_sgl);
  gr = std::max(gr, kLowestGrowth);
}

void DividendOrGrowth(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const int32_t m = ToInt32(t.Margin * 100);
  if (10 * g.rng.Rnd() + 15 <= m || n <= 130 || g.IndNum(n) == kHoldingIndustry) {
    DivPolicy(g, n, t.NetIncome, g.NetWorth, 0);
    return;
  }
  GrowthResponse(g, t, m);
}

bool SpecialDividendDue(GameState& g, const TickContext& t) {
  const int32_t n = t.N;
  const double x = g.ExchRate;
  if (g.GR(n) > 15 || t.DividendChange != 0 || g.PL1(n) <= 0 ||
      g.IndGrowth(g.IndNum(n)) > 15 || !OperatingIndustry(g.IndNum(n)))
    return false;
  const double cash = g.Cash(n);
  const bool ample = cash > 0.6_sgl * g.WorkingCapital(n) && cash > 12000 * x;
  if (ample)
    return g.NetWorth > 15000 * x && g.CredRating(n) > 6 && g.Seed % 7 == 1;
  return cash > 75000 * x && g.CredRating(n) > 7 && g.Seed % 7 == g.Quarter;
}

// Half the cash goes to the shareholders; the price drops when the payout
// reached a corporate holder or was large.
void SpecialDividend(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  t.SpecialDecision = 1;
  t.SpecialFlag = -1;
  t.Distribution = 0.5_sgl * g.Cash(n);
  g.Cash(n) -= t.Distribution;
  g.PassVal3 = t.Distribution;
  AdjIndexDivisor(g, n, 0);
  AdjustCVTerms(g, n, t.Distribution, 0);
  FundDistBlock(g, t);
  if (t.SpecialFlag == 1 || t.Distribution > 25000 * g.ExchRate) {
    g.MktValue(n) *= 0.95_sgl;
    ChartsInsert(g, n);
  }
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = g.CorpName(n) + " (" + g.Sym(n) + ") pays out special dividend.";
  AddNews(g, n, 0);
  t.SpecialFlag = 0;
}

}  // namespace

// A corporation that entered the year without a booked first quarter takes
// it from the carried figure in the second.
void YearToDate(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (g.Quarter == 1) {
    g.EarnYTD(n) = t.NetIncome;
    return;
  }
  if (g.Quarter == 2 && g.EarnYTD(n) == 0 && g.PL1(n) != 0) {
    const double first = text::Val(g.CorpSummary(n));
    if (first != 0) g.EarnYTD(n) = first;
  }
  g.EarnYTD(n) += t.NetIncome;
}

void QuarterCloseBlock(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (g.ST(n) != 1) return;
  t.LABEL = "26000";
  if (g.IndNum(n) == kBankIndustry) {
    if (g.Cash(n) < 0 || (g.Cash(n) > 0 && g.Loan(n) > 0)) BankLiq(g, n);
    BankBlock(g, t);
    return;
  }
  BooksBeforeTax(g, t);
  TaxBlock(g, t);
  SpecialCharges(g, t);
  YearToDate(g, t);
  CorpInfoItems(g, n);
  if (n > 85 && g.IndNum(n) != kFundIndustry) DividendOrGrowth(g, t);
  if (g.CredRating(n) < 2) g.DV(n) = 0;
  t.DividendChange = t.DividendBefore > g.DV(n) ? -1 : t.DividendBefore < g.DV(n) ? 1 : 0;
  if (SpecialDividendDue(g, t)) SpecialDividend(g, t);
}

}  // namespace tess
