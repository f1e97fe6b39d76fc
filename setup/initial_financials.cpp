#include "setup/initial_financials.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/industry_codes.h"
#include "market/control.h"
#include "market/dividends.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/projected_earnings.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "setup/currency.h"
#include "setup/world_symbols.h"
#include "shell/main_ids.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {

using text::Str;
using text::Trim;
using text::Using;

namespace {

constexpr int32_t kLastEarner = 1500;

double Rnd(GameState& g) { return g.rng.Rnd(); }

bool Active(GameState& g, int32_t n) { return g.ST(n) == 1; }

// Sets the market value to the stock's value, then splits a dear stock.
void PriceAndSplit(GameState& g, int32_t n) {
  g.PriceMode = 3;
  StockPrice(g, n);
  if (g.SharePrice > 130) SplitCheck(g, n);
}

// ---- Industries ----

void IndustryTargets(GameState& g) {
  std::array<int64_t, kUtilityIndustry + 1> capital{};
  for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n) {
    const int32_t k = g.IndNum(n);
    if (Active(g, n) && k >= 3 && k <= kUtilityIndustry) capital[k] = ToInt64(capital[k] + g.WorkingCapital(n));
  }
  for (int32_t k = 3; k <= kUtilityIndustry; ++k) {
    g.TARG(k) = ToInt16(g.IDGRO(k) - 0.5 * g.IDVOL(k));
    g.TARG(k) = ToInt16(g.TARG(k) + g.IDVOL(k) * Rnd(g));
    g.IndGrowth(k) = ToInt16(g.TARG(k) * (0.8 + 0.45 * Rnd(g)));
    g.IndDemand(k) = ToInt64(capital[k] * (1 + 0.5 * Rnd(g)));
  }
}

// ---- Profit histories ----

// A loss last year: three more years of losses and gains, and the losses
// carried forward against future tax.
void LossHistory(GameState& g, int32_t n) {
  if (g.PL1(n) == 0) g.PL1(n) = -1000 * Rnd(g);
  g.TaxLossCarry(n) = g.PL1(n);
  g.PL2(n) = g.PL1(n) + 1000 * Rnd(g);
  g.PL3(n) = g.PL1(n) - 1000 * Rnd(g);
  g.PL4(n) = 500 - 1000 * Rnd(g);
  if (g.PL2(n) < 0) g.TaxLossCarry(n) += g.PL2(n);
}

void FundHistory(GameState& g, int32_t n) {
  g.PL1(n) = 128 * Rnd(g);
  g.PL2(n) = 85 * Rnd(g);
  g.PL3(n) = 52 * Rnd(g);
  g.PL4(n) = 170 * Rnd(g);
}

// A profit last year, with one company in three having had a bad patch.
void ProfitHistory(GameState& g, int32_t n) {
  g.PL2(n) = g.PL1(n) * (0.36 + 1.2 * Rnd(g));
  g.PL3(n) = g.PL2(n) * (0.45 + Rnd(g));
  g.PL4(n) = g.PL3(n) * (0.54 + 0.8 * Rnd(g));
  if (3 * Rnd(g) < 1) {
    g.PL2(n) -= 1.2 * g.PL3(n);
    g.PL3(n) = 1.3 * Rnd(g) * g.PL3(n) - 240;
    g.PL4(n) = 1.2 * Rnd(g) * g.PL3(n) - 125;
  }
  g.PL1(n) *= 1.1 + 0.1 * g.Difficulty;
}

void FourYears(GameState& g, int32_t n) {
  CorpInfoItems(g, n);
  if (g.PL1(n) == 0) g.PL1(n) = g.TotalAssets * (0.37 * Rnd(g) - 0.02);
  if (g.PL1(n) <= 0 && g.IndNum(n) < kFundIndustry) {
    LossHistory(g, n);
  } else if (g.IndNum(n) == kFundIndustry) {
    FundHistory(g, n);
  } else {
    ProfitHistory(g, n);
  }
}

// ---- Banks ----

}  // namespace

// Deposits, government bonds and the consumer, mortgage and subprime books,
// sized on the bank's business loans.
void BankBooks(GameState& g, int32_t n) {
  double LB = g.LoanBook;
  g.BadDebtReserve(n) = 0.02 * g.Cash(n) + 0.01 * LB;
  const double D = text::RoundHalfEven(LB * (0.9 + 0.28 * Rnd(g)));
  g.DemandDeposits(n) = D * (0.05 + 0.07 * Rnd(g));
  g.CDs(n) = D - g.DemandDeposits(n);
  g.LongBondFace(n) = ToInt64(LB * (0.01 + 0.01 * Rnd(g)));
  g.ShortBondFace(n) = ToInt64(g.LongBondFace(n) * (3 + Rnd(g)));
  g.ConsumerLoans(n) = ToInt64(LB * (0.2 + 0.4 * Rnd(g)));
  g.MortgageLoans(n) = ToInt64(0.25 * LB * Rnd(g) + 0.15 * g.Cash(n));
  g.Subprime(n) = ToInt64(LB * (0.3 + Rnd(g)));
  g.BadDebtReserve(n) += 0.05 * g.ConsumerLoans(n) + 0.01 * g.MortgageLoans(n) + 0.03 * g.Subprime(n);
  LB += static_cast<double>(g.ConsumerLoans(n) + g.MortgageLoans(n) + g.Subprime(n));
  g.LoanBook = LB;
  if (g.Cash(n) > 0.065 * LB) g.Cash(n) = LB * (0.05 + 0.03 * Rnd(g));
  g.JBOS(n) = ToInt32(3.0 * g.JBOS(n));
}

// Deposits are added in steps of a tenth of the assets until the bank's
// liabilities reach the share of its assets that the difficulty asks.
void FundBankDeposits(GameState& g, int32_t n) {
  CorpInfoItems(g, n);
  const double extra = std::max(g.CDsExtra(n), 0.0);
  double L = g.DemandDeposits(n) + g.CDs(n) + extra + g.TotalDebt;
  const double r = 0.78 + 0.02 * g.Difficulty;
  while (g.TotalAssets * r > L) {
    const double D = text::RoundHalfEven(0.1 * g.TotalAssets);
    if (D <= 0) break;  // assets too small for a step: the loop would never end
    L += D;
    const double X = text::RoundHalfEven(D * (0.09 + 0.06 * Rnd(g)));
    g.DemandDeposits(n) += X;
    g.CDs(n) += D - X;
  }
}

namespace {

void ShoreUpBanks(GameState& g) {
  for (int32_t n = kFirstBank; n <= kLastBank; ++n) {
    if (!Active(g, n)) continue;
    CorpInfoItems(g, n);
    if (g.NetWorth >= 0) continue;
    g.Cash(n) += 7 * g.BadDebtReserve(n);
    g.BadDebtReserve(n) *= 3;
  }
}

// ---- The first pass over the world ----

void ValueEntity(GameState& g, int32_t n) {
  FourYears(g, n);
  if (g.IndNum(n) == kBankIndustry) {
    BankBooks(g, n);
    FundBankDeposits(g, n);
  }
  CorpControl(g, n);
  PriceAndSplit(g, n);
}

void ValueWorld(GameState& g) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (n == 1000) {
      g.ui().SetText(g.hForm1, kTickerLine, "    .... ALMOST FINISHED NUMBER CRUNCHING....");
      g.clock().SleepMs(10);
    }
    if (Active(g, n)) ValueEntity(g, n);
  }
}

// ---- Corporate bonds and capital ----

std::string PlainDescriptor(int32_t year, double coupon) {
  return Trim(Str(year)) + "@" + Using("0#.00", coupon);
}

std::string ConvertibleDescriptor(int32_t year, double level, double coupon) {
  return Trim(Str(year)) + "cv|" + Trim(Using("* ###.00", level)) + "|@" + Using("0#.00", coupon);
}

// The issue's size and, for an issue rated BB or better that has none yet,
// its maturity and coupon.
void IssueTerms(GameState& g, int32_t n, int32_t B) {
  g.JBOS(n) += B;
  const int32_t Y = ToInt32(g.Year + 3 + 17 * Rnd(g));
  const double c = text::RoundHalfEven(110 + 70 * Rnd(g)) / 20;
  const std::string& rating = g.RatingText;
  if (rating == "AAA" || rating == "AA" || rating == "A") {
    if (g.BCOUP(n).empty()) {
      g.JBOS(n) = ToInt32(1.2 * g.JBOS(n));
      g.BCOUP(n) = PlainDescriptor(Y, c);
    }
  } else if ((rating == "BBB" || rating == "BB") && g.BCOUP(n).empty()) {
    g.BCOUP(n) = PlainDescriptor(Y, c + 1.25);
  }
  if (g.JBOS(n) > 50000) g.JBOS(n) = ToInt32(40000 + 5000 * Rnd(g));
}

}  // namespace

// A well-rated corporation may have a bond issue of a fifth to a half of
// its net worth. What the issue adds to the bonds outstanding was raised in
// cash: debt taken on without its proceeds would cut the net worth by the
// whole issue and could leave the company insolvent before play begins.
void NewBondIssue(GameState& g, int32_t n) {
  CorpInfoItems(g, n);
  int32_t B = ToInt32(g.NetWorth * (0.2 + 0.3 * Rnd(g)));
  if (g.Difficulty == 2) B = ToInt32(0.8 * B);
  if (g.Difficulty == 1) B = ToInt32(0.6 * B);
  if (g.IndNum(n) == kBankIndustry) B = ToInt32(1.8 * B);
  if (B < 100.0 * g.ExchRate) return;
  const int32_t before = g.JBOS(n);
  IssueTerms(g, n, B);
  if (g.JBOS(n) > before) g.Cash(n) += g.JBOS(n) - before;
}

namespace {

// An issue due before the game's second year is given a later maturity.
void MoveMaturity(GameState& g, int32_t n) {
  std::string& d = g.BCOUP(n);
  if (text::Val(text::Left(d, 4)) < g.StartYear + 1) {
    const std::string year = Using("####", static_cast<double>(g.StartYear + g.rng.Range(2, 8)));
    d.replace(0, std::min<size_t>(4, d.size()), year.substr(0, std::min<size_t>(4, d.size())));
  }
  g.BondPrice(n) = 100;
}

}  // namespace

void BondsAndCapital(GameState& g, int32_t n) {
  CorpInfoItems(g, n);
  if (ToInt32(5 * Rnd(g)) >= 2) {
    if (g.CredRating(n) >= 6) NewBondIssue(g, n);
    if (g.JBOS(n) > 0) MoveMaturity(g, n);
  }
  g.PriceMode = 3;
  StockPrice(g, n);
  if (g.SharePrice > 240) g.Shares(n) *= 5;
  if (g.IndNum(n) < 3) {
    // Banks and insurers start with some capital of their own.
    CorpInfoItems(g, n);
    while (g.NetWorth < 500) {
      g.Cash(n) += 500;
      g.NetWorth += 500;
    }
  }
  g.LastNetWorth(n) = g.NetWorth;
}

namespace {

// ---- Players, broker, bond and holding costs ----

void PlayersAndBroker(GameState& g) {
  for (int32_t i = 1; i <= g.NumPlayers; ++i) {
    g.BA(i) = static_cast<int16_t>(g.rng.Range(kFirstBank, 60));
    g.Seed += 1;
  }
  const int64_t k = g.rng.Range(1, 5);
  const int64_t shift = g.SingleScreen == 1 ? 1 : 0;  // that edition draws 2, 3, 4
  if (k == 3 - shift) {
    g.BrokerName = "Painless, Whipsaw & Downtick";
  } else if (k == 4 - shift) {
    g.BrokerName = "Fastbuck, Filcher, & Waterstock";
  } else if (k == 5 - shift) {
    g.BrokerName = "Whiteshoe, Finagle & Fleecem";
  } else {
    g.BrokerName = "McSwindle, Churn & Tout";
  }
}

void PriceBondIssues(GameState& g) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n)
    if (Active(g, n) && g.JBOS(n) != 0) CorpInfoItems(g, n);
  PakArray(g);
}

void GovBondCosts(GameState& g) {
  for (int32_t n = kFirstBank; n <= kLastInsurer; ++n) {
    if (!Active(g, n) || (g.LongBondFace(n) == 0 && g.ShortBondFace(n) == 0)) continue;
    if (g.LongBondFace(n) < 0)
      g.ui().MessageBox({"Error in setup file:  Negative T-Bonds amt.", g.ProgTitle});
    if (g.ShortBondFace(n) < 0)
      g.ui().MessageBox({"Error in setup file:  Negative S-Bonds amt.", g.ProgTitle});
    g.LongBondCost(n) = g.LongBondFace(n);
    g.ShortBondCost(n) = g.ShortBondFace(n);
  }
}

// Stakes were bought at a fifth to a half of today's value.
void HoldingCosts(GameState& g) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n)
    for (int32_t k = 1; k <= g.HoldCorp(0, n); ++k)
      g.HoldCost(k, n) = g.MktValue(g.HoldCorp(k, n)) * g.HoldShares(k, n) * (0.2 + 0.3 * Rnd(g));
}

// ---- Conversion into the game currency ----

int64_t Scaled(int64_t v, double f) { return ToInt64(static_cast<double>(v) * f); }

void ConvertBanksAndInsurers(GameState& g, int32_t n, double f) {
  if (n <= kLastBank) {
    g.BadDebtReserve(n) *= f;
    g.CDs(n) *= f;
    g.CDsExtra(n) *= f;
    g.DemandDeposits(n) *= f;
    g.ConsumerLoans(n) = Scaled(g.ConsumerLoans(n), f);
    g.MortgageLoans(n) = Scaled(g.MortgageLoans(n), f);
    g.Subprime(n) = Scaled(g.Subprime(n), f);
  } else {
    g.PolicyReserves(n) *= f;
  }
}

void ConvertCorporation(GameState& g, int32_t n, double f) {
  for (int32_t k = 1; k <= g.HoldCorp(0, n); ++k) g.HoldCost(k, n) *= f;
  g.MktValue(n) *= f;
  g.Shares(n) *= f;
  for (auto* pl : {&g.PL1, &g.PL2, &g.PL3, &g.PL4}) (*pl)(n) *= f;
  // The net worth the first year's returns on equity are measured against.
  g.LastNetWorth(n) *= f;
  g.TaxLossCarry(n) *= f;
  g.JBOS(n) = ToInt32(g.JBOS(n) * f);
  if (n <= kLastInsurer) ConvertBanksAndInsurers(g, n, f);
  if (n >= kFirstCompany && g.IndNum(n) < kHoldingIndustry) {
    g.BusinessAssets(n) *= f;
    g.WorkingCapital(n) *= f;
    if (g.WorkingCapital(n) < 100) g.WorkingCapital(n) = 100 + 20 * Rnd(g);
  }
}

void ConvertEntity(GameState& g, int32_t n, double f) {
  g.Cash(n) *= f;
  g.Loan(n) *= f;
  if (n <= kLastInsurer) {
    g.LongBondFace(n) = Scaled(g.LongBondFace(n), f);
    g.ShortBondFace(n) = Scaled(g.ShortBondFace(n), f);
    g.LongBondCost(n) *= f;
    g.ShortBondCost(n) *= f;
  }
  if (n >= kFirstCorp) ConvertCorporation(g, n, f);
}

void ConvertCurrency(GameState& g) {
  if (g.CurrencyCode == "USA") return;
  const double f = g.ExchRate;
  for (int32_t k = 3; k <= kUtilityIndustry; ++k) g.IndDemand(k) = Scaled(g.IndDemand(k), f);
  for (int32_t n = 1; n <= kMaxEntity; ++n)
    if (n <= g.NumPlayers || (n >= kFirstCorp && Active(g, n))) ConvertEntity(g, n, f);
}

// ---- Dividends ----

// The world data gives a payout percentage; here it becomes a dividend per
// share. A company with little profit is given a yield of at most 6 %.
void FirstDividend(GameState& g, int32_t n) {
  double& dv = g.DV(n);
  if (g.PL1(n) <= 10) {
    for (double y = 10; y > 6;) {
      y = DivYield(g, n);
      if (y > 5.95) dv *= 0.4 + 0.3 * Rnd(g);
    }
    if (g.IndNum(n) == kUtilityIndustry) {
      dv *= 2;
      if (DivYield(g, n) > 10) dv *= 0.7;
    }
    return;
  }
  const double P = text::RoundHalfEven(0.01 * dv * g.PL1(n));
  const double y = Div(P, 100 * g.MktValue(n));
  g.SharePrice = Div(g.MktValue(n), g.Shares(n));
  dv = g.SharePrice * y;
}

void FirstDividends(GameState& g) {
  for (int32_t n = kFirstCorp; n <= kLastCompany; ++n)
    if (Active(g, n) && g.DV(n) != 0) FirstDividend(g, n);
}

void PostSummaryHeader(GameState& g) {
  const std::string rule(106, '-');
  g.Headline = rule;
  AddNews(g, 0, 0);
  g.clock().SleepMs(20);
  g.Headline = "            SUMMARY OF RECENT NEWS ITEMS:";
  AddNews(g, 0, 0);
  g.Headline = rule;  // the same line again, which the list drops
  AddNews(g, 0, 0);
}

// ---- Special slots ----

struct SpecialTerms {
  int32_t slot;
  double target;  // share price when the slot carries its symbol
  double below;   // cash below which the slot is topped up
  double topup;
};

constexpr std::array<SpecialTerms, 8> kSpecialTerms{{
    {140, 450, 75000, 50000},
    {423, 350, 50000, 45000},
    {621, 150, 70000, 70000},
    {954, 500, 35000, 35000},
    {959, 1300, 7000, 7000},
    {1499, 2500, 16000, 16000},
    {620, 110, 20000, 20000},
    {1431, 80, 25000, 25000},
}};

// The target price of slot n (0 when its symbol does not match), after its
// cash top-up and, for two slots, its management.
double SpecialTarget(GameState& g, int32_t n, const SpecialTerms& t) {
  double T = 0;
  if (g.Sym(n) == SpecialSymbol(n)) {
    T = t.target;
    if (n == 140) g.MgmtQuality(n) = ToInt32(10 + 11 * Rnd(g));
    if (n == 423) g.MgmtQuality(n) = ToInt32(5 + 10 * Rnd(g));
  }
  if (g.Cash(n) < t.below * g.ExchRate) g.Cash(n) += t.topup * g.ExchRate;
  return T;
}

// ---- Earnings ----

void DrawEarnings(GameState& g, int32_t n, bool second_pass) {
  const double E = EquityEarnings(g, n) * (0.8 + 0.38 * Rnd(g));
  if (std::abs(E) < 0.01) return;
  g.PL1(n) = 4 * E;
  g.PL2(n) = g.PL1(n) * (0.38 + 1.2 * Rnd(g));
  g.PL3(n) = g.PL2(n) * (0.46 + Rnd(g));
  g.PL4(n) = g.PL3(n) * (0.54 + 0.8 * Rnd(g));
  PriceAndSplit(g, n);
  if (!second_pass) return;
  g.HistHigh(1, n) = 1.08L * g.SP_LAST(1, n);
  g.HistLow(1, n) = 0.93L * g.SP_LAST(1, n);
}

// ---- Convertibles ----

// A fresh convertible issue for a corporation without bonds.
void NewConvertible(GameState& g, int32_t n) {
  const int32_t B = ToInt32(g.NetWorth * (0.1 + 0.3 * Rnd(g)));
  if (B < 100.0 * g.ExchRate) return;
  g.Cash(n) += B;
  g.JBOS(n) = B;
  const int32_t year = ToInt32(g.StartYear + 1 + 6 * Rnd(g));
  const double c = std::clamp(text::RoundHalfEven(20.0 * (g.LoanRate - 3)) / 20, 1.0, 9.5);
  const double level = g.MktValue(n) * (0.6 + 0.9 * Rnd(g));
  g.BCOUP(n) = ConvertibleDescriptor(year, level, c);
}

// An existing plain issue becomes convertible at a coupon 3 points lower.
void MakeConvertible(GameState& g, int32_t n) {
  double c = text::Val(text::Right(g.BCOUP(n), 5)) - 3;
  if (c < 1.25) c = 1;
  const int32_t year = ToInt32(g.StartYear + 2 + 6 * Rnd(g));
  const double level = g.MktValue(n) * (0.8 + 0.5 * Rnd(g));
  g.BCOUP(n) = ConvertibleDescriptor(year, level, c);
}

void ConvertibleDraw(GameState& g) {
  const auto n = static_cast<int32_t>(g.rng.Range(11, kLastEarner));
  if (!Active(g, n)) return;
  CorpInfoItems(g, n);
  if (g.CredRating(n) < 2) return;
  if (g.JBOS(n) == 0) {
    NewConvertible(g, n);
  } else if (g.JBOS(n) > 0 && g.BCOUP(n).find("cv") == std::string::npos) {
    MakeConvertible(g, n);
  }
}

}  // namespace

void NumberCrunch(GameState& g) {
  for (int32_t i = 1; i <= g.NumPlayers; ++i) g.Owner(i) = i;
  IndustryTargets(g);
  g.EconFactor = 1.4;
  g.MarketLevel = 1.5f;
  ValueWorld(g);
  ShoreUpBanks(g);
  for (int32_t n = kFirstCorp; n <= kLastCompany; ++n)
    if (Active(g, n)) BondsAndCapital(g, n);
  LoadCountries(g);
  PlayersAndBroker(g);
  PriceBondIssues(g);
  GovBondCosts(g);
  HoldingCosts(g);
  ConvertCurrency(g);
  FirstDividends(g);
  for (int32_t n : {620, 621, 654, 657}) g.MgmtQuality(n) = ToInt32(10 + 10 * Rnd(g));
  g.COCNT = 11;
  g.SetupFlag = 1;
  PostSummaryHeader(g);
  g.CurrencyLocked = 1;
}

void SpecialTickers(GameState& g, int32_t& n) {
  if (g.Shares(n) <= 0) return;
  const auto* terms = std::find_if(kSpecialTerms.begin(), kSpecialTerms.end(),
                                   [n](const SpecialTerms& t) { return t.slot == n; });
  if (terms == kSpecialTerms.end()) return;
  const double T = SpecialTarget(g, n, *terms);
  if (T < 1) return;
  g.Cash(n) += 999 * g.ExchRate * Rnd(g);
  g.PriceMode = 3;
  StockPrice(g, n);
  // A value of 0 could never reach the target, however few the shares.
  while (g.MktValue(n) > 0 && T > g.MktValue(n) / g.Shares(n)) g.Shares(n) *= 0.8;
}

void InitEarnings(GameState& g) {
  for (bool second_pass : {false, true})
    for (int32_t n = kFirstCompany; n <= kLastEarner; ++n)
      if (Active(g, n)) DrawEarnings(g, n, second_pass);
  if (g.SingleScreen == 1) return;
  for (int32_t n = kFirstInsurer; n <= kLastEarner; ++n) {
    if (!Active(g, n)) continue;
    EquityEarnings(g, n);
    g.PriceMode = 1;
    StockPrice(g, n);
    g.MktValue(n) *= 1.2;
  }
}

void InitBonds(GameState& g) {
  for (int draw = 0; draw < 25; ++draw) ConvertibleDraw(g);
}

}  // namespace tess
