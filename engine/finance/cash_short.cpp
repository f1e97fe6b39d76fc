// The cash-shortage ladder: an insurer, company or fund whose cash is
// negative after the quarter's investment and futures marking climbs a fixed
// ladder of remedies (credit line, stored commodities, a bond issue, futures,
// bonds, stock, operating assets, withdrawal from its industry) and files
// for bankruptcy only when nothing is left.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/asset_desc.h"
#include "engine/finance/bond_issues.h"
#include "engine/finance/liquidity.h"
#include "engine/tick/quarter_blocks.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/bonds.h"
#include "trading/commodity_values.h"
#include "trading/funds.h"
#include "trading/futures.h"

namespace tess {
namespace {

constexpr int32_t kLastBondSeller = 1583;  // the leveraged and commodity funds sell no bonds here
constexpr int32_t kFundAdvisers = 37;      // the industry whose companies advise funds

bool Short(GameState& g, int32_t n) { return g.Cash(n) < 0; }

// An operating company moves its business assets towards what its working
// capital calls for: a strong credit fills most of the gap at once.
void InvestmentStep(GameState& g, int32_t n) {
  if (n < kFirstCompany || g.IndNum(n) >= kHoldingIndustry) return;
  const double target = g.WorkingCapital(n) * AssetReturnRate(g, n);
  double gap = target - g.BusinessAssets(n);
  gap *= g.CredRating(n) >= 8 ? 0.95_sgl : 0.5;
  g.BusinessAssets(n) += gap;
  g.Cash(n) -= gap;
}

// The credit line is drawn against this entity's own open capacity.
void CreditLine(GameState& g, TickContext& t) { t.NewBorrowing += DrawCredit(g, t.N); }

void BondIssue(GameState& g, const TickContext& t) {
  const int32_t n = t.N;
  if (g.Cash(n) >= -100 * g.ExchRate || t.RATING <= 5 || g.JBOS(n) != 0) return;
  if (CountBondIssuers(g) >= 700 || 2 * g.rng.Rnd() <= 1) return;
  IssueBonds(g, n, 0);
}

void FuturesSale(GameState& g, int32_t n) {
  const int32_t count = CashInFutures(g, n, 1, 1);
  if (count <= 0) return;
  g.Headline = "Due to cash shortage, " + g.Sym(n) + " forced to liquidate futures contract";
  if (count > 1) g.Headline += "s.";
  AddNews(g, n, 0);
}

void BondSales(GameState& g, TickContext& t) {
  if (t.N > kLastBondSeller) return;
  t.LABEL = "28000";
  t.BondSale1 = BondLiq(g, t.N, 1, t.BondSale1, t.BondSale2);
  if (Short(g, t.N)) t.BondSale2 = BondLiq(g, t.N, 2, t.BondSale1, t.BondSale2);
}

// A second sale that finds nothing left keeps the first sale's text for the
// quarterly summary.
void StockSale(GameState& g, TickContext& t) {
  t.LABEL = "28300";
  std::string sold = StockLiq(g, t.N);
  if (!sold.empty() || t.StakesSold.empty()) t.StakesSold = std::move(sold);
}

// Cash still negative: the entity carries it while it has assets, and files
// once it has none.
void Solvency(GameState& g, TickContext& t) {
  if (!Short(g, t.N)) return;
  CorpInfoItems(g, t.N);
  if (g.TotalAssets > 0) return;
  t.BankruptcyReason = g.IndNum(t.N) == kInsurerIndustry ? kReasonInsolvent : kReasonCashShort;
}

// ---- Forced sale of operating assets ----

double SalePriceRate(GameState& g, const TickContext& t) {
  const int32_t n = t.N;
  double r = (g.SpendRate(n) + 100 * t.Margin - (g.Difficulty + 9)) * 0.01_sgl;
  const double floor = g.Difficulty == 1 ? 0.20_sgl : g.Difficulty == 2 ? 0.15_sgl : 0.10_sgl;
  return std::min(std::max(r, floor), 0.32_sgl);
}

// One block of 100 of working capital goes, with the business assets that
// belong to it at book value; the growth outlook is cut in the first rounds.
void SaleStep(GameState& g, TickContext& t, double r) {
  const int32_t n = t.N;
  if (g.SpendRate(n) > 4) g.SpendRate(n) -= 1;
  g.WorkingCapital(n) -= 100;
  const double b = AssetReturnRate(g, n) * 100;
  g.BusinessAssets(n) -= b;
  g.Cash(n) += 50 + 200 * r + b;
  const int32_t k = ++t.SaleSteps;
  if (k < 5 && g.GR(n) > -4) g.GR(n) = static_cast<int16_t>(g.GR(n) - (10 - k));
}

std::string SaleLead(GameState& g, int32_t n) {
  const std::string& sym = g.Sym(n);
  std::string verb = " sells ";
  if (g.Seed % 4 == 1) verb = " unloads ";
  if (g.Seed % 4 == 2) verb = " liquidates ";
  std::string lead = sym + " forced to sell off ";
  if (6 * g.rng.Rnd() > 2) lead = sym + " must raise cash," + verb;
  if (6 * g.rng.Rnd() > 3) lead = "In a cash bind, " + sym + verb;
  if (6 * g.rng.Rnd() > 4) lead = sym + " -- short of cash -- disposes of ";
  if (6 * g.rng.Rnd() > 5) lead = "Pressed by lenders, " + sym + " sells ";
  return lead;
}

std::string Millions(GameState& g, const std::string& amount) {
  return text::Trim(g.CurrencySym) + amount + " " + g.MillionWord + "illion" + g.CurrencyUnit;
}

std::string SaleHeadline(GameState& g, const TickContext& t, double gain) {
  const int32_t n = t.N;
  const std::string lead = SaleLead(g, n);
  const std::string& asset = g.AssetSaleText;
  std::string suffix;
  if (asset.size() + lead.size() < 50) {
    if (gain < -100) suffix = " at a loss";
    if (gain > 100) suffix = " at a gain";
  }
  if (std::fabs(gain) > 300) {
    return g.Sym(n) + " sells " + asset + " at " + Millions(g, text::Trim(text::Using("########,", std::fabs(gain)))) +
           (gain < 0 ? " loss." : " gain.");
  }
  if (g.Seed % 4 == 3) {
    const std::string cost = text::Trim(text::Using("#######", 100.0 * t.SaleSteps));
    return g.Sym(n) + " sells " + asset + " (" + Millions(g, cost) + " cost)";
  }
  return lead + asset + suffix + ".";
}

// The sale is news now and then, when large or long; the headline waits for
// the next post, and a second sale in the same industry is not news.
void ReportSale(GameState& g, const TickContext& t, double gain) {
  if (g.Seed % 7 != 5 && std::fabs(gain) <= 300 && t.SaleSteps <= 15) return;
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.AssetSaleText.clear();
  AssetDesc(g, t.N);
  g.Headline = SaleHeadline(g, t, gain);
  const int32_t ind = g.IndNum(t.N);
  if (ind == g.LastSaleInd || g.AssetSaleText.empty()) g.Headline.clear();
  g.LastSaleInd = ind;
}

}  // namespace

void AssetSaleBlock(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  t.LABEL = "28100";
  if (n < kFirstCompany || g.IndNum(n) > kUtilityIndustry) return;
  t.SaleSteps = 0;
  g.CashStep = n;
  const double r = SalePriceRate(g, t);
  t.SalePriceRate = r;
  while (g.WorkingCapital(n) >= 100 && Short(g, n)) SaleStep(g, t, r);
  const double gain = 100.0 * t.SaleSteps * (2 * r - 0.5);
  if (t.SaleSteps > 0) t.AssetSaleGain = gain;
  if (Short(g, n) && (g.WorkingCapital(n) < 25 * g.ExchRate || t.SaleSteps == 0)) {
    WithdrawBlock(g, t);
    return;
  }
  ReportSale(g, t, gain);
}

void WithdrawBlock(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const int32_t ind = g.IndNum(n);
  if (g.ST(n) != 1 || n < kFirstCompany || ind < 3 || ind > kUtilityIndustry) return;
  t.LABEL = "28220";
  // The working capital covers negative cash, and takes in positive cash
  // smaller than itself.
  if (std::fabs(g.Cash(n)) < g.WorkingCapital(n)) {
    g.WorkingCapital(n) += g.Cash(n);
    g.Cash(n) = 0;
  } else {
    g.Cash(n) += g.WorkingCapital(n);
    g.WorkingCapital(n) = 0;
  }
  if (!Short(g, n) && g.WorkingCapital(n) >= 25 * g.ExchRate) return;
  g.Cash(n) += std::max(0.0, g.WorkingCapital(n)) + g.BusinessAssets(n);
  g.BusinessAssets(n) = 0;
  g.WorkingCapital(n) = 0;
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = g.Sym(n) + " withdraws from " + text::MixedCase(g.IndName(ind)) + " Industry.";
  g.SpendRate(n) = 0;
  if (ind == kFundAdvisers) ReadviseFund(g, n, 0);
  g.IndNum(n) = kHoldingIndustry;
  g.MgmtQuality(n) = 0;
  t.Margin = 0;
}

void CashShortBlock(GameState& g, TickContext& t) {
  int32_t n = t.N;
  if (n < kFirstInsurer || g.ST(n) != 1) return;
  t.LABEL = "27400";
  InvestmentStep(g, n);
  MarkFuturesToMarket(g, n);
  n = t.N;
  if (!Short(g, n)) return;
  CreditLine(g, t);
  if (Short(g, n) && n >= kFirstCompany) RaiseCashFromPhys(g, n);
  BondIssue(g, t);
  if (Short(g, n)) FuturesSale(g, n);
  if (Short(g, n)) BondSales(g, t);
  if (Short(g, n) && t.Margin > 0.3_sgl && n >= kFirstCompany) StockSale(g, t);
  if (Short(g, n)) AssetSaleBlock(g, t);
  if (Short(g, n)) StockSale(g, t);
  Solvency(g, t);
}

}  // namespace tess
