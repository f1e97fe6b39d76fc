// One fifth of a quarter's income and balance-sheet movement of one
// corporation: operating income, interest on cash and loans, the banks' and
// insurers' own items and the investment of their excess cash.
#include <algorithm>
#include <cmath>

#include "core/industry_codes.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/corp_summary.h"
#include "engine/tick/quarter_blocks.h"
#include "market/market_tables.h"
#include "market/model_utils.h"
#include "market/supply_demand.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/govt_bonds.h"

namespace tess {
namespace {

constexpr long kSpendField = 29;
constexpr long kMarginField = 30;

void Book(GameState& g, int32_t N, double amount) {
  g.PL(N) += amount;
  g.Cash(N) += amount;
}

// The margin (%) and spending level of N's last quarterly summary: false
// when N has no full record or its margin field is empty. A margin of 0 is
// told from an empty field by its text.
bool LastMargin(GameState& g, int32_t N, double& margin, double& spend) {
  if (!FullSummary(g, N)) return false;
  margin = SummaryField(g, N, kMarginField);
  if (margin == 0 && text::ParseField(g.CorpSummary(N), "|", kMarginField).empty()) return false;
  spend = SummaryField(g, N, kSpendField);
  return true;
}

// The margin (%) and spending level of the last quarterly summary, or,
// without one, the margin that supply and demand give now.
void OperatingIncome(GameState& g, int32_t N) {
  double m = 0;
  double spend = 0;
  const bool reported = LastMargin(g, N, m, spend);
  double s = 0;
  if (reported) {
    s = text::RoundHalfEven(spend);
  } else {
    SupplyDemand(g, static_cast<int16_t>(g.IndNum(N)));
    const double p = g.PassVal1;
    g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
    m = p + g.MgmtQuality(N) - g.SpendRate(N);
    s = g.SpendRate(N);
  }
  const double wc = g.WorkingCapital(N);
  Book(g, N, 0.01_sgl * m * wc * 0.04_sgl);
  if (s > 10 && SpendType(static_cast<int16_t>(g.IndNum(N))) == 1)
    g.TaxCred(N) += 0.05_sgl * (0.01_sgl * (s - 10) * wc * 0.2_sgl);
  // A company deep in the red spends and grows less.
  if (g.Cash(N) < -100) {
    if (g.SpendRate(N) > 5 + 7 * g.rng.Rnd()) g.SpendRate(N) = ToInt16(g.SpendRate(N) - (g.Seed % 2 + 1));
    if (g.GR(N) > 10 * g.rng.Rnd()) g.GR(N) = ToInt16(g.GR(N) - (g.Seed % 3 + 1));
  }
  // Fat margins invite lower spending.
  const double last_margin = reported ? m : 0;
  if (last_margin > 0 && last_margin - spend > 28 && g.SpendRate(N) > 8 + 5 * g.rng.Rnd())
    g.SpendRate(N) = ToInt16(0.8_sgl * g.SpendRate(N));
}

double BankReserve(GameState& g, int32_t N) {
  const double extra = g.CDsExtra(N) > 0 ? g.CDsExtra(N) : 0;
  return 0.03_sgl * (extra + g.CDs(N) + g.DemandDeposits(N));
}

// Interest on cash: a bank earns only on what lies above its reserve and
// pays dearly when deep in overdraft.
void CashInterest(GameState& g, int32_t N) {
  double I = 0;
  const double cash = g.Cash(N);
  if (N >= kFirstInsurer) {
    I = cash * 0.0025_sgl * (cash < 0 ? g.PrimeRate : g.CDRate) * 0.2_sgl;
  } else {
    const double y = std::fabs(cash) - BankReserve(g, N);
    if (y > 0 && cash >= 0) {
      I = y * 0.0025_sgl * g.CDRate * 0.2_sgl;
    } else if (y > 0) {
      const double r = y > 2500 * g.ExchRate ? 8 + g.LIBOR : g.CDRate;
      I = cash * 0.0025_sgl * r * 0.2_sgl;
    }
  }
  Book(g, N, I);
}

// A bank in overdraft borrows from its lending bank, up to a loan of 2,000;
// above that it repays down to 2,000.
void BankOverdraft(GameState& g, int32_t N) {
  if (N > kLastBank || g.Cash(N) >= 0) return;
  const double b = std::min(std::fabs(g.Cash(N)), 2000 - g.Loan(N));
  g.Loan(N) += b;
  g.Cash(N) += b;
  if (N > kFirstBank) g.Cash(g.BA(N)) -= b;
}

// A defaulted borrower short of cash has the interest added to its loan;
// the lender books it either way, but receives cash only when it is paid.
void LoanInterest(GameState& g, int32_t N) {
  if (g.Loan(N) <= 0) return;
  const double rate = g.IndNum(N) == kBankIndustry ? g.InterbankRate : g.LoanRate;
  const double c = 0.0005_sgl * rate * g.Loan(N);
  g.PL(N) -= c;
  const bool paid = !(g.RatingText == "D" && g.Cash(N) < c && N > kLastBank);
  if (paid) {
    g.Cash(N) -= c;
  } else {
    g.Loan(N) += c;
  }
  g.CurLender = g.BA(N);
  if (g.CurLender < kFirstCorp) return;
  g.PL(g.CurLender) += c;
  if (paid) g.Cash(g.CurLender) += c;
}

void GrowLoans(GameState& g, Table<int64_t>& loans, int32_t N, double rate, double bonds_times) {
  const double bonds = static_cast<double>(g.LongBondFace(N) + g.ShortBondFace(N));
  const auto held = static_cast<double>(loans(N));
  if (held >= bonds_times * bonds) return;
  const double growth = held * rate * g.rng.Rnd() * 0.2_sgl;
  g.Cash(N) -= growth;
  loans(N) = ToInt64(held + growth);
}

// The examiners make the bank call in part of an excessive loan to the
// borrower its examiners watch.
void ExaminersCall(GameState& g, int32_t N) {
  if (N > kLastBank) return;
  const int32_t b = g.BankFlag(N);
  if (b <= 10 || g.Loan(b) <= 10000 * g.ExchRate) return;
  const double call = 2 * 0.05_sgl * g.Loan(b);
  g.Loan(b) -= call;
  g.Cash(b) -= call;
  g.Cash(N) += call;
  if (g.COCNT <= 1250 || b <= kLastBank || g.Owner(b) != g.PLAYER) return;
  g.Headline = std::string(2 * g.rng.Rnd() > 1 ? "Banking authorities" : "Bank examiners") + " order " + g.Sym(N) +
               " to reduce excessive loan to " + g.Sym(b);
  AddNews(g, b, 0);
}

double ScaledDepositFlow(GameState& g, double f) {
  const float p = g.PrimeTarget;
  if (f > 0) {
    if (p > 7) f *= 0.85_sgl;
    if (p > 10) f *= 0.8_sgl;
    if (p < 4) f *= 1.3_sgl;
  } else {
    if (p > 7) f *= 1.25_sgl;
    if (p < 4) f *= 0.8_sgl;
  }
  return f;
}

void BankItems(GameState& g, int32_t N) {
  double income = RateByClass(g, 1) * g.ConsumerLoans(N) + RateByClass(g, 2) * g.MortgageLoans(N);
  if (g.Subprime(N) > 0) income += RateByClass(g, 3) * g.Subprime(N);
  Book(g, N, 0.0005_sgl * income);
  const double extra = g.CDsExtra(N) > 0 ? g.CDsExtra(N) : 0;
  Book(g, N, -0.0005_sgl * g.CDRate * (extra + g.CDs(N)));
  if (g.Loan(N) == 0) {
    GrowLoans(g, g.ConsumerLoans, N, 0.1_sgl, 3);
    GrowLoans(g, g.MortgageLoans, N, 0.05_sgl, 2);
  }
  if (g.CDs(N) < g.DemandDeposits(N)) {
    const double moved = 0.03_sgl * g.DemandDeposits(N);
    g.DemandDeposits(N) -= moved;
    g.CDs(N) += moved;
  }
  const double q = g.CDs(N) > 0 ? g.DemandDeposits(N) / g.CDs(N) : 0;
  double p = 1 + text::Int(21 * g.rng.Rnd());
  if (g.Loan(N) == 0) p -= 6;
  double d = g.CDs(N) * p * 0.01_sgl * 0.05_sgl;
  const double rate = g.ExchRate;
  if (g.CDs(N) > 10000 * rate && g.GovBondVal - g.JBOS(N) > 20000 * rate) d = -1000 * rate;
  g.CDs(N) += d;
  g.Cash(N) += d;
  if (g.Loan(N) > 1000 * rate) {
    const double more = 0.02_sgl * g.Loan(N);
    g.Cash(N) += more;
    g.CDs(N) += more;
  }
  const double f = ScaledDepositFlow(g, q * d);
  g.DemandDeposits(N) += f;
  g.Cash(N) += f;
  ExaminersCall(g, N);
}

void InsurerItems(GameState& g, int32_t N) {
  const double u = g.MgmtQuality(N) - 0.7_sgl * g.GR(N) - (1 + g.SpendRate(N) + g.Difficulty);
  const double U = g.PolicyReserves(N) * 0.01_sgl * u * 0.05_sgl;
  g.InsInForce(N) += U;
  Book(g, N, U);
  if (g.Subprime(N) > 0) Book(g, N, 0.0005_sgl * RateByClass(g, 3) * g.Subprime(N));
  const double growth = g.PolicyReserves(N) * 0.01_sgl * g.GR(N) * 0.05_sgl;
  g.Cash(N) += growth;
  g.PolicyReserves(N) += growth;
}

// Government bonds, as far as the float leaves room and the bond has a
// price; a bond without a price is not bought.
void BuyGovtBonds(GameState& g, int32_t N, double a, bool long_bond) {
  if (a + GovtBondFloatCheck(g, 8, 0) > 0.9_sgl * GovtBondFloatCheck(g, 7, 0)) return;
  const float price = long_bond ? g.LongBondPrice : g.ShortBondPrice;
  if (price == 0) return;
  const int64_t face = ToInt64(0.999_sgl * a / (price / 100.0));
  if (long_bond) {
    g.LongBondFace(N) += face;
    g.LongBondCost(N) += a;
  } else {
    g.ShortBondFace(N) += face;
    g.ShortBondCost(N) += a;
  }
  g.Cash(N) -= a;
}

void InvestExcessCash(GameState& g, int32_t N) {
  if (g.Cash(N) <= 110000 * g.ExchRate || g.PrimeTarget <= 4.2_sgl) return;
  const int64_t k = g.rng.Range(1, 5);
  double a = text::RoundHalfEven(0.06_sgl * g.Cash(N));
  if (k <= 2) {
    BuyGovtBonds(g, N, a, k == 1);
    return;
  }
  const bool bank = g.IndNum(N) == kBankIndustry;
  if (k == 3 && bank) {
    g.ConsumerLoans(N) += ToInt64(a);
  } else if (k == 4 && bank) {
    g.MortgageLoans(N) += ToInt64(a);
  } else if (k == 5 && g.SubprimeStage <= 0) {
    g.Subprime(N) += ToInt64(a);
  } else {
    a = 0;
  }
  g.Cash(N) -= a;
  RandTradeJunk(g, N);
}

void Interim(GameState& g, int32_t N) {
  if (N > kLastInsurer && g.WorkingCapital(N) > 0.01_sgl) OperatingIncome(g, N);
  CorpInfoItems(g, N);
  CashInterest(g, N);
  BankOverdraft(g, N);
  LoanInterest(g, N);
  if (N > kLastInsurer) return;
  if (g.IndNum(N) == kBankIndustry) BankItems(g, N);
  if (N >= kFirstInsurer && g.IndNum(N) == kInsurerIndustry) InsurerItems(g, N);
  InvestExcessCash(g, N);
}

}  // namespace

void InterimCalcs(GameState& g, int32_t N) {
  if (N < kFirstCorp || g.ST(N) != 1) return;
  Trap(g, "InterimCalcs", [&] { Interim(g, N); });
}

}  // namespace tess
