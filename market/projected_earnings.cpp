/*
 * Projects what an active entity other than a fund will earn and stores the figure in ProjEarn.
 * EquityEarnings is the entry point; it passes one Work record through the steps of Project, which
 * add income and costs, deduct tax and credits, then apply a random factor, a reserve charge and
 * smoothing. Later steps depend on rates and step counts noted earlier, so their order matters.
 * COCNT, compared with the entity's number, decides which items still count. A projection also
 * changes game state: it can raise an insurer's reserve, set the pending charge and overwrite
 * shared valuation cells.
 */
#include "market/projected_earnings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/industry_codes.h"
#include "engine/finance/corporate_finance.h"
#include "engine/finance/corporate_issues.h"
#include "engine/tick/corp_summary.h"
#include "market/bond_prices.h"
#include "market/control.h"
#include "market/model_utils.h"
#include "market/supply_demand.h"
#include "market/valuation.h"
#include "text/numbers.h"
#include "trading/swaps.h"

namespace tess {
namespace {

// The working values of one projection, with the names the diagnostics
// print.
struct Work {
  int32_t N = 0;
  // ProjReg gathers regular income and ProjEq the share in earnings of held companies. Divd1 holds
  // dividends of stakes from 20 to below 80 %, which matter only for tax, and Divd2 those below 20
  // %, which also count as income.
  double ProjReg = 0, ProjEq = 0, Divd1 = 0, Divd2 = 0, SwapProf = 0;
  // ProjTax is the tax charged. T, worked out on TxblInc, serves only to limit the credits.
  double TxblInc = 0, ProjTax = 0, ProjTaxCred = 0, T = 0;
  // IntCalcs counts fifths of a quarter, which is why interest steps multiply by 0.2 or a factor
  // that contains it.
  int32_t IntCalcs = 0, NoInterpolate = 0;
  double s = 0;        // subprime interest of a bank or insurer
  double rate = 0;     // N's borrowing rate
  double x = 0;        // a bank's further CDs, 0 when negative
  double unreal = 0;   // unrealised futures result
  double net_worth = 0;
  double Net = 0;
};

std::string Diagnostic(const Work& w) {
  return " ProjReg=" + text::Str(w.ProjReg) + " ProjEq=" + text::Str(w.ProjEq) +
         " Divd1=" + text::Str(w.Divd1) + " Divd2=" + text::Str(w.Divd2) +
         " SwapProf=" + text::Str(w.SwapProf) + " IntCalcs=" + text::Str(w.IntCalcs) +
         " TxblInc=" + text::Str(w.TxblInc) + " ProjTax=" + text::Str(w.ProjTax) +
         " ProjTaxCred=" + text::Str(w.ProjTaxCred) + " NoInterpolate=" + text::Str(w.NoInterpolate);
}

// A full summary record, not the single carried figure.
bool FullRecord(GameState& g, int32_t N) { return SummaryFieldCount(g, N) > 20; }

// Remaining quarters to maturity year M.
int32_t QuartersTo(GameState& g, int32_t M) { return 4 * (M - g.Year) - (g.Quarter - 1); }

// Amortises a discount (or premium) over the quarters left.
double Accretion(double face_less_cost, int32_t q) { return face_less_cost != 0 && q > 0 ? face_less_cost / q : 0; }

void InsurerSubprimeReserve(GameState& g, int32_t N) {
  const auto sub = static_cast<double>(g.Subprime(N));
  // A reserve below 1 % of the subprime book is topped up by 2 % of it. With a book of 5000,
  // ExchRate 1 and a reserve of 40, 100 is added, and the new 140 passes the test next time.
  if (g.IndNum(N) != kInsurerIndustry || sub <= 1000.0 * g.ExchRate || 0.01 * sub <= g.ContingencyReserve(N)) return;
  const double a = 0.02 * sub;
  g.ContingencyReserve(N) += a;
  g.PL(N) -= a;
  if (N == g.Selected)
    g.Headline = g.Sym(N) + " increases its contingency reserves for possible subprime loan losses";
}

// R's projected earnings, or its latest reported quarter when none.
double HeldEarnings(GameState& g, int32_t R) {
  if (g.ProjEarn(R) != 0) return g.ProjEarn(R);
  return FullRecord(g, R) ? SummaryField(g, R, 3) : 0.25 * g.PL1(R);
}

// The slots are read through a const view here and below, so that a
// projection does not note them as written for the lists that follow them.
void StockHoldings(GameState& g, Work& w) {
  const int32_t N = w.N;
  const GameState& held = g;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t R = held.HoldCorp(k, N);
    if (R == 0) continue;
    const auto p = static_cast<double>(held.HoldShares(k, N));
    // A stake of 20 % or more, or a smaller one under the same Owner, counts by its share of
    // earnings. Other stakes count by dividend alone.
    const bool equity = g.Owner(R) == g.Owner(N) || p >= 20;
    if (InclErn(g, N, R) != 1) continue;
    const double d = 0.01 * (25 * g.DV(R) * g.Shares(R)) * p;
    if (!equity) {
      w.Divd2 += d;
      continue;
    }
    // A 30 % stake in a company projected to earn 400 adds 120 here. Its dividend goes to Divd1
    // and is not added to income again; from 80 % up it is not recorded at all.
    w.ProjEq += 0.01 * HeldEarnings(g, R) * p;
    if (p < 20) w.Divd2 += d;
    else if (p < 80) w.Divd1 += d;
  }
  w.Divd1 += g.DV1(N);
  w.Divd2 += g.DV2(N);
}

void CorporateBonds(GameState& g, Work& w) {
  const int32_t N = w.N;
  const GameState& held = g;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t I = held.BondHoldIssuer(k, N);
    if (I <= 0 || InclErn(g, N, I) != 1) continue;
    const BondTerms& t = IssueTerms(g, I);
    const auto face = static_cast<double>(held.BondHoldFace(k, N));
    // The coupon is a yearly percentage, so 0.01 and 0.25 turn it into one quarter's money.
    w.ProjReg += 0.01 * t.coupon * face * 0.25;
    w.ProjReg += Accretion(face - static_cast<double>(held.BondHoldCost(k, N)), QuartersTo(g, t.maturity));
  }
}

// The short issue is taken to run 40 quarters less than the long one.
void GovernmentBonds(GameState& g, Work& w) {
  const int32_t N = w.N;
  const BondTerms& lt = TermsOf(g.LongBondTerms, g.LongBondDue);
  const BondTerms& st = TermsOf(g.ShortBondTerms, g.ShortBondDue);
  const auto lf = static_cast<double>(g.LongBondFace(N));
  const auto sf = static_cast<double>(g.ShortBondFace(N));
  w.ProjReg += 0.25 * (0.01 * lt.coupon * lf + 0.01 * st.coupon * sf);
  const int32_t q = QuartersTo(g, lt.maturity);
  w.ProjReg += Accretion(lf - static_cast<double>(g.LongBondCost(N)), q);
  w.ProjReg += Accretion(sf - static_cast<double>(g.ShortBondCost(N)), q - 40);
}

void Bonds(GameState& g, Work& w) {
  if (w.N >= kFirstCompany) return;
  CorporateBonds(g, w);
  if (g.COCNT > w.N) GovernmentBonds(g, w);
}

// Rate of return on working capital, % a year.
double OperatingRate(GameState& g, int32_t N) {
  if (FullRecord(g, N)) return SummaryField(g, N, 30);
  SupplyDemand(g, static_cast<int16_t>(g.IndNum(N)));
  const double r = g.PassVal1 + g.MgmtQuality(N) - g.SpendRate(N);
  // The scratch cells are cleared once SupplyDemand's result has been used, so no later step can
  // pick it up.
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  return r;
}

void OperatingReturn(GameState& g, Work& w) {
  const int32_t N = w.N;
  if (N <= kLastInsurer || g.IndNum(N) >= kHoldingIndustry) return;
  // With IntCalcs 5 the factors come to 0.0025, a full quarter of a yearly percentage; with 0 they
  // come to 0.0005, a fifth of that. Working capital of 10,000 at 12 % gives 300 or 60.
  double earnings = g.WorkingCapital(N) * 0.0004 * OperatingRate(g, N) * (w.IntCalcs + 1.25);
  if (g.GR(N) > 30 && w.IntCalcs > 3) earnings *= 1.1;
  w.ProjReg += earnings;
  if (g.Goodwill(N) > 0) w.ProjReg -= GetGdWillCharge(g, N, 1);
}

// None to three months' storage, by how far off N's turn is.
void Storage(GameState& g, Work& w) {
  if (w.N <= kLastInsurer || g.IndNum(w.N) >= kFundIndustry) return;
  const double s = StorageCost(g, w.N) / 12;
  const int32_t i = w.IntCalcs;
  const double months = i < 2 ? 0 : (i == 2 ? 1 : (i <= 4 ? 2 : 3));
  w.ProjReg -= months * s;
}

void NoteValuation(GameState& g, Work& w) {
  // The results are copied because BankMargins calls CorpInfoItems for other entities, which can
  // replace the shared cells. CashInterest and InterestExpense need the values noted here, so this
  // runs before them.
  CorpInfoItems(g, w.N);
  w.unreal = g.FuturesUnreal;
  w.net_worth = g.NetWorth;
  w.rate = IsBank(w.N) ? g.InterbankRate : g.LoanRate;
  if (IsBank(w.N)) w.x = std::max(g.CDsExtra(w.N), 0.0);
}

void CashInterest(GameState& g, Work& w) {
  const int32_t N = w.N;
  const double cash = g.Cash(N);
  double rate = 0, base = 0;
  if (N > kLastBank) {
    // Negative cash is charged at the prime target and positive cash earns the CD rate. With cash
    // -1000, a target of 8 and IntCalcs 5, the result is -20.
    rate = 0.0025 * (cash < 0 ? g.PrimeTarget : g.CDRate);
    base = cash;
  } else {
    const double D = g.CDs(N) + g.DemandDeposits(N) + w.x;
    // A bank with cash within 3 % of its deposits has no cash interest. With deposits of 10,000
    // that covers cash from -300 to 300.
    if (std::fabs(cash) <= 0.03 * D) return;
    rate = 0.0025 * g.CDRate;
    base = cash - D;
    if (base < -2500.0 * g.ExchRate) {
      base = cash;
      rate = 0.0025 * (8 + g.LIBOR);
    }
  }
  w.ProjReg += w.IntCalcs * 0.2 * rate * base;
}

void SubprimeBook(GameState& g, Work& w) {
  const auto sub = static_cast<double>(g.Subprime(w.N));
  if (g.SubprimeStage > 0) w.ProjReg -= 0.05 * sub;
  // The factor 0.0005 is one fifth of a quarter's interest. Underwriting and BankMargins apply
  // IntCalcs to it, so this must run before either.
  if (sub > 0) w.s = 0.0005 * RateByClass(g, 3) * sub;
}

void Underwriting(GameState& g, Work& w) {
  const int32_t N = w.N;
  const double m = g.MgmtQuality(N) - 0.7 * g.GR(N) - 1 - g.SpendRate(N) - g.Difficulty;
  // m may be negative, which turns the result into a loss. Reserves of 10,000 with m at 4 give 20
  // per step, or 100 over five.
  const double u = g.PolicyReserves(N) * 0.01 * m * 0.05;
  w.ProjReg += w.IntCalcs * (w.s + u);
}

struct BusinessLoans {
  double weak = 0, cc = 0, biz = 0;
};

BusinessLoans ValueBusinessLoans(GameState& g, int32_t N) {
  BusinessLoans b;
  for (int32_t i = kFirstCorp; i <= kMaxEntity; ++i) {
    if (g.BA(i) != N || g.Loan(i) <= 0) continue;
    CorpInfoItems(g, i);
    if (g.CredRating(i) < 2) b.weak += g.Loan(i);
    if (g.CredRating(i) == 2) b.cc += g.Loan(i);
    const double rate = IsBank(i) ? g.InterbankRate : g.LoanRate;
    b.biz += rate * g.Loan(i) * 0.0005;
  }
  return b;
}

// The reserve the bank's loans call for, with the seasonal loss in the
// quarter it falls due.
double RequiredReserve(GameState& g, int32_t N, const BusinessLoans& b) {
  const auto consumer = static_cast<double>(g.ConsumerLoans(N));
  const auto sub = static_cast<double>(g.Subprime(N));
  // Weak loans weigh most: 1000 of them call for 200, while 1000 rated 2 call for 30.
  double R = 0.2 * b.weak + 0.005 * g.LoanBook + 0.03 * b.cc + 0.06 * consumer + 0.1 * g.LargestLoan + 0.03 * sub;
  const int32_t m = g.COCNT < N ? 1 : 2;
  if (m + N % 4 == g.Quarter)
    R += 0.01 * (12 - g.GDPRate) * consumer + 0.001 * (6 - g.GDPRate) * sub + 0.3;
  if (g.SubprimeStage > 0) R += 0.05 * sub;
  return R;
}

double Overhead(GameState& g, int32_t N) {
  const double o = (50 - (g.MgmtQuality(N) - g.SpendRate(N))) / 100.0;
  // The share falls as management less spending rises: 20 gives 0.30. A result below 0.2, such as
  // 0.15 from 35, is replaced by 0.225, and one above 1 by 0.95.
  if (o > 1) return 0.95;
  return o < 0.2 ? 0.225 : o;
}

void BankMargins(GameState& g, Work& w) {
  const int32_t N = w.N;
  const double li = 0.0005 * (RateByClass(g, 1) * static_cast<double>(g.ConsumerLoans(N)) +
                              RateByClass(g, 2) * static_cast<double>(g.MortgageLoans(N))) + w.s;
  const BusinessLoans b = ValueBusinessLoans(g, N);
  // Valuing the borrowers leaves figures of another entity in the shared cells, so the bank is
  // valued again before LargestLoan, BizLoanPort and LoanBook are read.
  CorpInfoItems(g, N);
  // Only the part of the largest loan beyond a quarter of the portfolio calls for extra reserve. A
  // loan of 3000 in a portfolio of 8000 leaves 1000. The shared cell keeps this reduced figure.
  g.LargestLoan = std::max(g.LargestLoan - 0.25 * g.BizLoanPort, 0.0);
  const double R = RequiredReserve(g, N, b);
  const double cd = 0.0005 * g.CDRate * (w.x + g.CDs(N));
  w.ProjReg += w.IntCalcs * (b.biz + li - cd);
  double reserve = g.BadDebtReserve(N), extra = 0;
  if (reserve < 0) {
    extra = reserve - 250;
    reserve = 0;
  }
  // A quarter of the gap is charged, or credited when the reserve is ample: needing 400 with 600
  // held adds 50. A reserve of -50 against the same need costs 100 plus a further 300.
  w.ProjReg -= 0.25 * (R - reserve) - extra;
  w.ProjReg -= 0.01 * Overhead(g, N) * (g.DemandDeposits(N) + g.CDs(N) + w.x);
}

void FinancialMargins(GameState& g, Work& w) {
  if (g.IndNum(w.N) >= 3) return;
  SubprimeBook(g, w);
  if (g.IndNum(w.N) == kInsurerIndustry) Underwriting(g, w);
  if (IsBank(w.N)) BankMargins(g, w);
}

void InterestExpense(GameState& g, Work& w) {
  const int32_t N = w.N;
  if (g.Loan(N) > 0) w.ProjReg -= w.IntCalcs * 0.01 * w.rate * 0.25 * 0.2 * g.Loan(N);
  if (g.JBOS(N) > 0 && g.CredRating(N) > 1)
    w.ProjReg -= 0.25 * 0.01 * IssueTerms(g, N).coupon * g.JBOS(N);
}

// The clean-up liability, accrued income, hedges and fund advice.
void OtherIncome(GameState& g, Work& w) {
  const int32_t N = w.N;
  if (g.SuperfundCorp != 0 && N == g.SuperfundCorp) w.ProjReg -= g.MktValue(N) * (g.Difficulty + 3);
  w.ProjReg += g.PL(N);
  if (w.unreal != 0) w.ProjReg += ProjHedgeIncome(g, N);
  if ((g.IndNum(N) == kInsurerIndustry || g.IndNum(N) == 37) && g.COCNT >= N) w.ProjReg += AdviserFeeIncome(g, N);
  w.ProjEq += g.EQN(N);
}

void Tax(GameState& g, Work& w) {
  const int32_t N = w.N;
  // Taxable income must be formed before Divd2 joins ProjReg. With ProjReg 1000, Divd2 100, Divd1
  // 200 and no XORD it is 1120, while ProjReg becomes 1100. At a tax rate of 30, ProjTax is 330
  // and T is 336.
  w.TxblInc = w.ProjReg + 0.5 * w.Divd2 + 0.35 * w.Divd1;
  w.ProjReg += w.Divd2;
  w.ProjTax = 0.01 * g.CorpTaxRate * w.ProjReg;
  w.TxblInc += static_cast<double>(g.XORD(N));
  w.T = 0.01 * g.CorpTaxRate * w.TxblInc;
}

// Research credits and the credit on growth in working capital.
void EarnedCredits(GameState& g, Work& w) {
  const int32_t N = w.N;
  if (N <= kLastInsurer) return;
  double v = g.CorpSummary(N).empty() ? g.SpendRate(N) : SummaryField(g, N, 29);
  if (v > 10 && SpendType(static_cast<int16_t>(g.IndNum(N))) == 1) {
    // Only the spending above 10 earns credit. A rate of 14 on working capital of 10,000 gives
    // 0.25 × 0.01 × 4 × 10,000 × 0.2 = 20.
    v -= 10;
    if (v > 0) w.ProjTaxCred = 0.25 * 0.01 * v * g.WorkingCapital(N) * 0.2;
  }
  const double growth = g.WorkingCapital(N) * g.GR(N) * 0.0025 * 0.2;
  w.ProjTaxCred += 0.07 * (w.IntCalcs > 0 ? growth * w.IntCalcs : 0);
}

// Credits count against the tax; outside a tax group only up to the tax.
void Credits(GameState& g, Work& w) {
  const int32_t N = w.N;
  EarnedCredits(g, w);
  if (w.ProjTaxCred > 0 || g.TaxCred(N) > 0) CorpControl(g, N);
  w.ProjTaxCred += g.TaxCred(N);
  // Without a tax parent, credits of 80 against T of 50 shrink to 50, and a negative T cancels
  // them. With one they count in full, even if ProjTax then turns negative.
  if (g.TaxParent == 0) {
    if (w.T < 0) w.ProjTaxCred = 0;
    else if (w.T < w.ProjTaxCred) w.ProjTaxCred = w.T;
  }
  w.ProjTax -= w.ProjTaxCred;
}

void NetEarnings(GameState& g, Work& w) {
  const int32_t N = w.N;
  w.Net = w.ProjEq + w.ProjReg - w.ProjTax - SpecialLevy(g, N);
  const auto xord = static_cast<double>(g.XORD(N));
  // A small item joins the result and a large one is left out: against a net of 1000, 40 is added
  // and 60 is not. T has included it either way.
  if (std::fabs(xord) < 0.05 * std::fabs(w.Net)) w.Net += xord;
  w.Net *= 0.9 + 0.2 * g.rng.Rnd();
}

// A charge when earnings run well ahead of the last results, or a release
// of the reserve when they fall behind.
void ChargeOnProfit(GameState& g, Work& w, double e2, double e3) {
  const int32_t N = w.N;
  // pc refers to the stored charge, so a path that assigns nothing keeps the earlier value. That
  // happens when earnings lie above e2 without passing both 1.2 limits.
  double& pc = g.PendingCharge(N);
  const double reserve = g.ContingencyReserve(N);
  const double net = w.Net;
  if (net > 1.2 * e3 && net > 1.2 * e2) {
    // With net 1000 and both earlier results at 700, the charge is 50. About half the time it is
    // dropped, and one time in five of those a reserve above 200 releases 15 % instead.
    pc = 0.05 * net;
    if (g.rng.Rnd() < 0.5) {
      pc = 0;
      if (0.2 * net < reserve && 5 * g.rng.Rnd() > 4) pc = -0.15 * reserve;
    }
  } else if (e2 >= net) {
    // A modest shortfall is covered from the reserve. With e2 1000, net 900 and a reserve of 400,
    // pc is -300 and PlanCharge lifts the net to 1200.
    if (N > kLastBank && e2 > 0 && net > 0.8 * e2 && 0.3 * std::fabs(e2) < reserve) {
      pc = -0.3 * std::fabs(e2);
    } else if (N > kLastBank && e3 > 0 && net > 0.8 * e3) {
      if (0.3 * std::fabs(e3) <= reserve) pc = -0.3 * std::fabs(e3);
    } else {
      pc = 0.01 * net;
    }
  }
  // Insurers get no release, so a negative charge is cut to 0 after all the cases above.
  if (g.IndNum(N) == kInsurerIndustry && pc < 0) pc = 0;
}

void PlanCharge(GameState& g, Work& w) {
  const int32_t N = w.N;
  const double e2 = SummaryField(g, N, 2);
  const double e3 = SummaryField(g, N, 3);
  double& pc = g.PendingCharge(N);
  if (w.net_worth > 0 && w.Net > 0) {
    ChargeOnProfit(g, w, e2, e3);
  } else if (w.net_worth > 0) {
    // A loss is deepened only when no charge or reserve exists and net worth exceeds 5 % of it. A
    // net of -1000 sets pc to 50 and ends at -1050.
    if (0.05 * std::fabs(w.Net) < w.net_worth && pc == 0 && g.ContingencyReserve(N) == 0) pc = -0.05 * w.Net;
  } else if (w.Net <= 0 && pc > 0) {
    pc = 0;
  }
  if (g.AsbestosCorp != 0 && N == std::abs(g.AsbestosCorp)) pc = 0;
  w.Net -= pc;
}

// Moves the projection only part of the way from the stored one.
void Smooth(GameState& g, Work& w) {
  const int32_t N = w.N;
  const int32_t ahead = N - g.COCNT;
  // The new figure is taken whole when N lies 1 to 599 places ahead of COCNT, when a low N comes
  // soon after the round restarts, or when Seed leaves remainder 2.
  w.NoInterpolate = (g.Seed % 3 == 2 || (ahead >= 1 && ahead <= 599) || (g.COCNT > 1310 && N < 300)) ? 1 : 0;
  if (w.NoInterpolate == 1) return;
  const double old = g.ProjEarn(N);
  const double step = std::fabs(w.Net - old) * (0.4 + 0.3 * g.rng.Rnd());
  // A rise covers 40 to 70 % of the gap from the old figure, but a fall only 30 to 60 %, since
  // step is added to the new one. At Rnd 0.5, both 800 to 1000 and 1000 to 800 end at 910.
  w.Net = old < w.Net ? old + step : w.Net + step;
}

double Project(GameState& g, Work& w) {
  const int32_t N = w.N;
  InsurerSubprimeReserve(g, N);
  // From 11 places ahead down to 1 the stored projection is returned unchanged. The insurer's
  // reserve step has already run by then.
  if (g.COCNT < N && N - g.COCNT < 12) return g.ProjEarn(N);
  StockHoldings(g, w);
  w.SwapProf = SwapSettlement(g, N, "P");
  // SwapProf is kept for the diagnostic text in either case, but counts as income only once COCNT
  // has passed N.
  if (g.COCNT > N) w.ProjReg += w.SwapProf;
  Bonds(g, w);
  w.IntCalcs = IntCalcs(g, N);
  OperatingReturn(g, w);
  Storage(g, w);
  NoteValuation(g, w);
  CashInterest(g, w);
  FinancialMargins(g, w);
  InterestExpense(g, w);
  OtherIncome(g, w);
  Tax(g, w);
  Credits(g, w);
  NetEarnings(g, w);
  PlanCharge(g, w);
  Smooth(g, w);
  g.ProjEarn(N) = w.Net;
  return w.Net;
}

}  // namespace

int32_t InclErn(GameState& g, int32_t N, int32_t R) {
  const int32_t C = g.COCNT;
  // An entity counts when it lies between COCNT and N's next place, going round past the end. With
  // COCNT 500 and N 300, 700 and 100 count but 400 does not; with N 800, 600 counts but 400 and
  // 900 do not.
  if (N <= C) return (R >= C || R < N) ? 1 : 0;
  return (R > C && R < N) ? 1 : 0;
}

int32_t IntCalcs(GameState& g, int32_t N) {
  // Whole-number division counts the blocks of 290 between COCNT and N, plus 5 when N comes only
  // in the next round. From 500 to 1000 it is 3 - 1 = 2; from 900 to 300 it is 1 - 3 + 5 = 3.
  return N / 290 - g.COCNT / 290 + (g.COCNT >= N ? 5 : 0);
}

double EquityEarnings(GameState& g, int32_t N) {
  double result = 0;
  // The record lives outside the trapped body so the diagnostic can print whatever values were
  // reached.
  Work w;
  w.N = N;
  Trap(
      g, "EquityEarnings",
      [&] {
        if (N < kFirstCorp || g.ST(N) != 1 || g.IndNum(N) == kFundIndustry) return;
        result = Project(g, w);
      },
      [&] { return Diagnostic(w); }, [N] { return N; });
  // The scratch cells are cleared here even when the entity is skipped and the result is 0.
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  return result;
}

}  // namespace tess
