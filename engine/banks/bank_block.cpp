// A bank's own quarter close: it dumps a stake, sets its marketing budget,
// pays its bond interest, provisions for bad debts, pays for its deposits,
// books tax and dividends, values its stock, buys loan portfolios or lends,
// freezes or unfreezes lending, faces the regulators, expands lending when
// rich, resets its period and lets certificates of deposit run off.
#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "engine/finance/corporate_finance.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/quarter_blocks.h"
#include "market/dividends.h"
#include "market/market_tables.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"

namespace tess {
namespace {

void PostPending(GameState& g) {
  if (!g.Headline.empty()) AddNews(g, 0, 0);
}

// Posts the headline for bank n unless a stored headline has `key`.
void PostUnlisted(GameState& g, int32_t n, const std::string& key) {
  if (HeadlineListed(g, key) == 1) {
    g.Headline.clear();
    return;
  }
  AddNews(g, n, 0);
}

// ---- Stakes, opening income and marketing ----

// One stake other than the first goes on the market each quarter; a large
// one of a bank with few positions only in part.
void DumpStake(GameState& g, int32_t n) {
  const int32_t c = g.HoldCorp(0, n);
  const int32_t k = c > 2 ? static_cast<int32_t>(g.rng.Range(2, c)) : 2;
  const int32_t held = g.HoldCorp(k, n);
  if (c <= 0 || !IsCorp(held)) return;
  double pct = static_cast<double>(g.HoldShares(k, n));
  if (pct > 30 && c < 5) pct *= 0.6_sgl;
  g.PassVal1 = n;
  g.PassVal2 = pct;
  g.PassVal3 = 2;
  SellOff(g, held);
}

// In the game's first quarter a bank books the interest its loans earned.
void OpeningIncome(GameState& g, int32_t n) {
  if (g.Year != g.StartYear || g.Quarter != 1) return;
  CorpInfoItems(g, n);
  const double i = text::RoundHalfEven(g.LoanBook * 0.0025_sgl * (1 + g.LIBOR + 1.5_sgl * g.rng.Rnd()));
  g.PL(n) += i;
  g.Cash(n) += g.CorpTaxRate * 0.01_sgl * i;
}

void MarketingBudget(GameState& g, const TickContext& t) {
  const int32_t n = t.N;
  const int32_t r = t.RATING;
  int16_t& spend = g.SpendRate(n);
  if (r >= 4) {
    if (g.MgmtQuality(n) < -1 && spend < 4 && g.EarnYTD(n) > 400 * g.ExchRate) spend = ToInt16(r + 2);
    if (g.MgmtQuality(n) > 8 && spend > 8 && 3 * g.rng.Rnd() > 2) spend = ToInt16(spend - 5);
    return;
  }
  if (spend <= 0) return;
  std::string suffix;
  if (spend < 3) {
    spend = 0;
    suffix = " to zero";
  }
  spend = ToInt16(0.3_sgl * spend);
  if (g.Seed % 14 != 2) return;
  PostPending(g);
  g.Headline = g.Sym(n) + " slashes advertising/marketing budget" + suffix;
}

// ---- Bad-debt provision ----

struct BadLoans {
  double d = 0;  // loans of borrowers rated "D"
  double c = 0;  // and of those rated "C"
};

BadLoans WeakBorrowers(GameState& g, int32_t n) {
  BadLoans b;
  for (int32_t k = kFirstCorp; k <= kMaxEntity; ++k) {
    if (g.BA(k) != n || g.Loan(k) <= 0) continue;
    CorpInfoItems(g, k);
    if (g.RatingText == "D") b.d += g.Loan(k);
    if (g.RatingText == "C") b.c += g.Loan(k);
  }
  return b;
}

// The reserve the bank's loans call for; the part of its loan to the next
// bank above a tenth of its assets counts too.
double RequiredReserve(GameState& g, int32_t n, const BadLoans& bad) {
  const auto consumer = static_cast<double>(g.ConsumerLoans(n));
  const auto subprime = static_cast<double>(g.Subprime(n));
  double q = 0.2_sgl * bad.d + 0.005_sgl * g.LoanBook + 0.03_sgl * bad.c + 0.06_sgl * consumer +
             0.1_sgl * g.LargestLoan + 0.03_sgl * subprime;
  if (g.SubprimeStage > 0) q += 0.1_sgl * subprime;
  if (n < kLastBank && g.Loan(n + 1) > 0.1_sgl * g.TotalAssets)
    q += 0.15_sgl * (g.Loan(n + 1) - 0.1_sgl * g.TotalAssets);
  return q;
}

std::string WriteDownText(GameState& g, int32_t n, double a) {
  return g.Sym(n) + " takes " + text::Trim(g.CurrencySym) + text::Trim(text::Using("* ###,", a)) + " " +
         g.UnitLetter + ". write-down on its consumer loan portfolio.";
}

// Once a year, in the bank's own quarter and a weak economy, part of its
// consumer loans is written off against the reserve.
void ConsumerWriteDown(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (g.Quarter != n % 4 + 1 || 3 - 2 * g.rng.Rnd() <= g.GDPRate || g.SubprimeStage > 0) return;
  double w = std::clamp(10.0 - g.GDPRate, 0.2_sgl, 10.0);
  w = 0.6_sgl * g.rng.Rnd() * w + 0.7_sgl * w;
  if (g.MgmtQuality(n) > 5) w *= 0.7_sgl;
  if (g.MgmtQuality(n) < -5) w *= 1.2_sgl;
  if (w < 2) w = 2;
  else if (w > 12) w = 2 * g.Difficulty + 8;
  const double a = w * 0.01_sgl * static_cast<double>(g.ConsumerLoans(n));
  g.BadDebtReserve(n) -= a;
  g.ConsumerLoans(n) = ToInt64(static_cast<double>(g.ConsumerLoans(n)) - a);
  t.WriteDown = a;
  if (a <= 8 || g.LastSaleInd == 1 || g.Seed % 3 != 1) return;
  PostPending(g);
  g.Headline = WriteDownText(g, n, a);
  AddNews(g, n, 0);
  g.LastSaleInd = 1;
}

// A quarter of the gap to the required reserve is provided (or released),
// with any pending charge and a negative reserve made good.
void Provision(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  double p = g.BadDebtReserve(n) < 0 ? -g.BadDebtReserve(n) : 0;
  const BadLoans bad = WeakBorrowers(g, n);
  CorpInfoItems(g, n);
  g.LargestLoan = std::max(0.0, g.LargestLoan - 0.25_sgl * g.BizLoanPort);
  t.RATING = g.CredRating(n);
  const double q = RequiredReserve(g, n, bad);
  ConsumerWriteDown(g, t);
  t.ReserveChargeAmt = SubprimeLosses(g, n);
  p += 0.25_sgl * (q - g.BadDebtReserve(n)) + g.PendingCharge(n);
  g.PendingCharge(n) = 0;
  g.PL(n) -= p;
  g.BadDebtReserve(n) += p;
  t.Provision = p;
}

// ---- Deposits, tax and dividend ----

double DepositBase(GameState& g, int32_t n) {
  return g.DemandDeposits(n) + g.CDs(n) + std::max(0.0, g.CDsExtra(n));
}

// Better management and more marketing buy deposits more cheaply.
void DepositCost(GameState& g, int32_t n) {
  const double gap = 50 - (g.MgmtQuality(n) - g.SpendRate(n));
  double m = gap == 0 ? 0.95_sgl : 100 / gap;
  if (m > 1) m = 0.95_sgl;
  if (m < 0.2_sgl) m = 0.225_sgl;
  const double cost = 0.01_sgl * m * DepositBase(g, n);
  g.PL(n) -= cost;
  g.Cash(n) -= cost;
}

void TaxAndDividend(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  t.TaxableIncome = g.PL(n) + 0.35_sgl * g.DV1(n) + 0.5_sgl * g.DV2(n) + static_cast<double>(g.XORD(n)) +
                    g.TaxAccrued(n);
  TaxBlock(g, t);
  YearToDate(g, t);
  CorpInfoItems(g, n);
  DivPolicy(g, n, t.NetIncome, g.NetWorth);
  FundDistBlock(g, t);
  t.LABEL = "33185";
  g.PriceMode = 2;
  StockPrice(g, n);
}

void StopDividend(GameState& g, TickContext& t) {
  if (g.DV(t.N) <= 0) return;
  g.DV(t.N) = 0;
  t.Distribution = 0;
}

// A well-capitalised bank draws deposits; a thin one may pay no dividend.
void CapitalRatio(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const double b = DepositBase(g, n);
  if (b <= 0) return;
  const double k = (g.NetWorth + g.BadDebtReserve(n)) / b;
  if (k > 0.12_sgl) {
    g.Cash(n) += 0.035_sgl * (g.DemandDeposits(n) + g.CDs(n));
    g.DemandDeposits(n) *= 1.035_sgl;
    g.CDs(n) *= 1.035_sgl;
  } else if (k < 0.03_sgl) {
    StopDividend(g, t);
  }
}

void DividendNews(GameState& g, const TickContext& t) {
  const int32_t n = t.N;
  if (g.DV(n) >= t.DividendBefore) return;
  PostPending(g);
  if (g.DV(n) == 0) {
    const std::string suffix = " to cease paying dividends";
    g.Headline = g.CredRating(n) > 6 ? g.Sym(n) + " management decides" + suffix
                                     : "Bank regulators order " + g.Sym(n) + suffix;
    PostUnlisted(g, n, "cease paying");
  } else if (g.CredRating(n) < 7) {
    g.Headline = g.Sym(n) + " forced to reduce dividend payout by bank regulators.";
    PostUnlisted(g, n, "payout by bank reg");
  }
}

// ---- Loan portfolios ----

void MoveLoans(GameState& g, int64_t& from, int64_t& to, int32_t seller, int32_t buyer, int64_t amount) {
  g.Cash(buyer) -= static_cast<double>(amount);
  to += amount;
  g.Cash(seller) += static_cast<double>(amount);
  from -= amount;
}

void LendDirectly(GameState& g, int32_t n) {
  g.Cash(n) -= 1000;
  g.ConsumerLoans(n) += 500;
  g.MortgageLoans(n) += 500;
  if (g.SubprimeStage != 0 && g.SubprimeStage != -2) return;
  g.Subprime(n) += 1200;
  g.Cash(n) -= 1200;
}

// A bank with spare cash buys loans from an indebted bank, or lends itself.
void BuyLoans(GameState& g, int32_t n) {
  if (g.Cash(n) <= 3000 || g.Cash(n) >= 6500) return;
  const auto s = static_cast<int32_t>(g.rng.Range(kFirstBank, kLastBank));
  if (g.ST(s) != 1 || g.Headlines(59).find("loan") != std::string::npos || g.Owner(s) < kFirstCorp || s == n)
    return;
  if (g.ConsumerLoans(s) > 3500 && g.Loan(s) > 0) {
    MoveLoans(g, g.ConsumerLoans(s), g.ConsumerLoans(n), s, n, 1000);
    if (g.Seed % 4 != 1) return;
    PostPending(g);
    g.Headline = g.Sym(n) + " acquires consumer loan portfolio from " + g.Sym(s);
  } else if (g.MortgageLoans(s) > 2500 && g.Loan(s) > 0) {
    MoveLoans(g, g.MortgageLoans(s), g.MortgageLoans(n), s, n, 500);
    if (g.Seed % 3 != 1) return;
    PostPending(g);
    g.Headline = g.Sym(n) + " acquires mortgage loans from " + g.Sym(s);
  } else {
    LendDirectly(g, n);
  }
}

void LoanPortfolios(GameState& g, int32_t n) {
  if (g.Loan(n) == 0 && g.Cash(n) > 0) {
    BuyLoans(g, n);
  } else {
    BankLiq(g, n);
  }
  CorpInfoItems(g, n);
  PostPending(g);
}

// ---- Liquidity and solvency ----

void LendingFreeze(GameState& g, int32_t n) {
  const double l = g.Cash(n) + g.GovBondVal + g.CorpBondVal;
  if (g.CredRating(n) < 7 && l < 0.03_sgl * g.TotalAssets && g.CreditLine(n) == 0) {
    g.CreditLine(n) = 1;
    g.Headline = g.Sym(n) + " announces temporary freeze on " + (2 * g.rng.Rnd() > 1 ? "all lines of credit" : "lending");
  } else if (l > 0.05_sgl * g.TotalAssets && g.CreditLine(n) == 1) {
    g.CreditLine(n) = 0;
    g.Headline = g.Sym(n) + " liquidity improves, ends temporary freeze on lending";
  }
  if (!g.Headline.empty()) AddNews(g, n, 0);
}

void BuyBackBonds(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (g.NetWorth <= 0 || g.Cash(n) <= 3000 || g.JBOS(n) <= 0) return;
  g.PassVal3 = 0;
  BondBuyBack(g, n);
  t.BondsRetired = g.PassVal2;
  t.BuyBackGain = g.PassVal3;
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
}

const char* TroubleList(int32_t seed) {
  switch (seed % 5) {
    case 1: return "banks with solvency problems.";
    case 2: return "financially troubled banks.";
    case 3: return "inadequately capitalized banks.";
    case 4: return "problem banks";
    default: return "banks in financial difficulty.";
  }
}

void ProblemBankList(GameState& g, int32_t n) {
  const std::string who = g.Country(n) > 0 ? "rating agencies'" : "FDIC's";
  const std::string list = TroubleList(g.Seed);
  PostPending(g);
  g.Headline = g.Sym(n) + " on " + who + " list of " + list;
  PostUnlisted(g, n, list);
}

// A sound bank buys back bonds; a failing one loses its dividend and is
// either listed as a problem bank or, hopelessly insolvent, bankrupt.
void Solvency(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (g.CredRating(n) > 1) {
    BuyBackBonds(g, t);
    return;
  }
  StopDividend(g, t);
  const double liabilities = g.TotalAssets - g.NetWorth;
  if (g.RatingText == "D" && 0.9_sgl * liabilities > g.TotalAssets + g.BadDebtReserve(n)) {
    t.BankruptcyReason = kReasonInsolvent;
    g.PassVal1 = kReasonInsolvent;
    g.PassVal2 = 0;
    Bankruptcy(g, n);
    return;
  }
  ProblemBankList(g, n);
}

// ---- Lending expansion, period reset and deposit run-off ----

void ExpandLending(GameState& g, int32_t n) {
  const double x = g.ExchRate;
  if (g.Cash(n) <= 14000 * x || g.ConsumerLoans(n) + g.MortgageLoans(n) >= g.LongBondFace(n) + g.ShortBondFace(n))
    return;
  g.ConsumerLoans(n) += ToInt64(2000 * x);
  g.MortgageLoans(n) += ToInt64(1500 * x);
  g.Cash(n) -= 3500 * x;
  if (10 * g.rng.Rnd() >= 1 || g.Seed % 5 != 1) return;
  PostPending(g);
  g.Headline = g.Sym(n) + " steps up consumer and mortgage lending.";
}

// The bank's own period reset; like every other corporation's it hands the
// year to date, this quarter's income included, to the summary record.
void ResetPeriod(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  t.EarningsToDate = g.EarnYTD(n);
  g.DV1(n) = g.DV2(n) = g.EQN(n) = g.EQX(n) = g.TaxAccrued(n) = g.PL(n) = 0;
  g.XORD(n) = 0;
  if (g.BadDebtReserve(n) >= 0) return;
  g.PL(n) = g.BadDebtReserve(n) - 10 * g.ExchRate;
  g.BadDebtReserve(n) = 10 * g.ExchRate;
}

// Cheap money and a big government-bond book, or a great deal of cash,
// let certificates of deposit run off.
void CDRunOff(GameState& g, int32_t n) {
  const double gov = static_cast<double>(g.LongBondFace(n)) * g.LongBondPrice / 100 +
                     static_cast<double>(g.ShortBondFace(n)) * g.ShortBondPrice / 100;
  double o = 0;
  if (g.PrimeTarget < 4 && gov > 0.4_sgl * g.LoanBook) {
    o = 0.05_sgl * g.CDs(n);
    if (0.75_sgl * g.Cash(n) < o) o = 0;
  } else if (g.Cash(n) > 100000 * g.ExchRate && 0.4_sgl * g.Cash(n) < g.CDs(n)) {
    o = std::min(0.1_sgl * g.Cash(n), 0.1_sgl * g.CDs(n));
  }
  g.CDs(n) -= o;
  g.Cash(n) -= o;
}

}  // namespace

void BankBlock(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  t.LABEL = "33000";
  TurnaroundNews(g, t);
  t.LABEL = "33000";
  DumpStake(g, n);
  OpeningIncome(g, n);
  MarketingBudget(g, t);
  BondInterestBlock(g, t);
  t.LABEL = "33000";
  Provision(g, t);
  MgmtDriftBlock(g, t);
  t.LABEL = "33000";
  DepositCost(g, n);
  TaxAndDividend(g, t);
  CapitalRatio(g, t);
  DividendNews(g, t);
  LoanPortfolios(g, n);
  LendingFreeze(g, n);
  Solvency(g, t);
  if (g.ST(n) != 1) return;  // liquidated: nothing left to lend or reset
  ExpandLending(g, n);
  ResetPeriod(g, t);
  CDRunOff(g, n);
}

}  // namespace tess
