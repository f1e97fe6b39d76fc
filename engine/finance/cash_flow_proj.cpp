// A corporation's three-month cash-flow projection, first half: the rough
// income statement of the coming quarter (taxable income, expenses and
// deductions, income tax) and the entry point that runs both halves.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/industry_codes.h"
#include "engine/finance/cash_flow_steps.h"
#include "engine/finance/corporate_finance.h"
#include "engine/finance/corporate_issues.h"
#include "engine/tick/corp_summary.h"
#include "market/bond_prices.h"
#include "market/control.h"
#include "market/model_utils.h"
#include "market/supply_demand.h"
#include "market/valuation.h"
#include "market/valuation_receipt.h"
#include "shell/messages.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_text.h"
#include "trading/swaps.h"

namespace tess::cashflow {
namespace {

constexpr int32_t kSubsidiaryPct = 80;

// The industry of the fund advisers; insurers advise funds too.
constexpr int32_t kAdviserIndustry = 37;

void Heading(Projection& p) {
  if (!p.rep.Shown()) return;  // no text is built for a projection nobody reads
  GameState& g = p.g;
  const std::string& name = g.CorpName(p.n);
  p.rep.Text("     3-MONTH CASH FLOW PROJECTION FOR " + name);
  p.rep.Text("     ---------------------------------" + std::string(name.size(), '-'));
  p.rep.Blank();
  p.rep.Text("TAXABLE INCOME ITEMS (IN " + g.UnitLetter + "ILLIONS OF" + text::UCase(CurrencyWord(g, false)) + "):");
}

void InsurerResult(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  const int32_t n = p.n;
  const double q = g.MgmtQuality(n) - 0.7 * g.GR(n) - (1 + g.SpendRate(n) + g.Difficulty);
  f.UW = p.Round(g.PolicyReserves(n) * 0.01 * q * 0.25);
  const double loss = g.InsInForce(n);
  if (loss < 0 && (f.UW > 0 || std::fabs(f.UW) < 0.5 * std::fabs(loss))) f.UW = p.Round(f.UW + loss);
  p.rep.Line("   Underwriting Profit or Loss:         ", f.UW);
  if (g.Subprime(n) > 0) {
    f.SI = p.Round(0.0025 * RateByClass(g, 3) * static_cast<double>(g.Subprime(n)));
    p.rep.Item("   Subprime Mortgage Interest:          ", f.SI);
  }
  if (g.GR(n) != 0) f.R = p.Round(g.GR(n) * g.PolicyReserves(n) * 0.0025);
}

// The profit rate on business assets (r) and the spending rate behind it
// (s): from the last quarterly summary, corrected for a spending change
// that takes effect during the coming quarter; without a summary, from the
// industry's balance of supply and demand.
void ProfitRate(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  const int32_t n = p.n;
  const double spend = g.SpendRate(n);
  if (FullSummary(g, n)) {
    f.r = SummaryField(g, n, 30);
    f.s = text::RoundHalfEven(SummaryField(g, n, 29));
    if (std::fabs(f.s - spend) <= 4) return;
    const double w = std::abs(n - g.COCNT) / 1600.0;
    const double x = n > g.COCNT ? spend * (1 - w) + f.s * w : f.s * (1 - w) + spend * w;
    f.r = f.r + f.s - x;
    return;
  }
  SupplyDemand(g, static_cast<int16_t>(g.IndNum(n)));
  const double a = std::clamp(0.5 * (g.PassVal1 + g.PassVal2), -20.0, 50.0);
  f.r = a + g.MgmtQuality(n) - spend;
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  f.s = spend;
}

// The company's profit, tax credits, capital spending and the working
// capital its business assets free or call for. The company's working
// capital is what earns the profit rate and what grows with it; its
// business assets follow the working capital at the asset return rate.
void CompanyResult(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  const int32_t n = p.n;
  const double base = g.WorkingCapital(n);
  f.NP = p.Round(f.r * 0.01 * 0.25 * base);
  if (std::fabs(f.NP) > 0.01) {
    p.rep.Line("   Net Profit from Business Operations: ", f.NP);
  } else {
    f.NP = 0;
  }
  if (f.s > 10 && SpendType(static_cast<int16_t>(g.IndNum(n))) == 1) f.T = 0.01 * (f.s - 10) * base * 0.2 * 0.25;
  f.G = p.Round(base * g.GR(n) * 0.0025);
  if (f.G > 0) f.T += 0.07 * f.G;
  f.T = p.Round(f.T + g.TaxCred(n));
  const double factor = g.CredRating(n) > 7 ? 0.95 : 0.61;
  f.WC = p.Round((g.BusinessAssets(n) - AssetReturnRate(g, n) * (base + f.G)) * factor);
}

// An insurer earns its underwriting result; only a company has a profit
// rate, tax credits, capital spending and working capital to release.
void OperatingIncome(Projection& p) {
  if (p.g.IndNum(p.n) > kUtilityIndustry) return;
  if (IsInsurer(p.n)) InsurerResult(p);
  if (!IsCompany(p.n)) return;
  ProfitRate(p);
  CompanyResult(p);
}

// h closes its quarter after the present tick and not after the company's
// own turn, counting around the cycle of ticks.
bool ClosesWithin(GameState& g, int32_t h, int32_t n) {
  if (n > g.COCNT) return g.COCNT < h && h <= n;
  return h > g.COCNT || h <= n;
}

void Subsidiary(Projection& p, int32_t h) {
  GameState& g = p.g;
  Figures& f = p.f;
  const double rate = g.CorpTaxRate;
  double I = g.ProjEarn(h) * 100 / (100 - rate);
  const double booked = g.TaxAccrued(h) + g.PL(h);
  if (std::fabs(booked) > std::fabs(I)) I = booked;
  I += static_cast<double>(g.XORD(h));
  if (I > 0 && g.TaxLossCarry(h) < 0) I = std::max(0.0, I + g.TaxLossCarry(h));
  I = p.Round(I);
  f.S += I;
  if (I < 0) f.N = p.Round(f.N + rate * I * 0.01);
  if (I > 0) f.M = p.Round(f.M + rate * I * 0.01);
}

// Income of the 80 % subsidiaries whose quarter closes within the
// company's coming quarter, which the consolidated return taxes.
// The slots are read through a const view here and below, so that a
// projection does not note them as written for the lists that follow them.
void Subsidiaries(Projection& p) {
  GameState& g = p.g;
  const GameState& held = g;
  const int32_t n = p.n;
  if (held.HoldCorp(0, n) <= 0) return;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t h = held.HoldCorp(k, n);
    if (h < kFirstCorp || held.HoldShares(k, n) < kSubsidiaryPct) continue;
    if (held.HoldCorp(0, n) == 1 && g.TaxAccrued(n) != 0) break;
    if (ClosesWithin(g, h, n)) Subsidiary(p, h);
  }
  p.f.S = p.Round(p.f.S + g.TaxAccrued(n));
  p.rep.Item(p.f.S < 0 ? "   Net Tax Losses from 80%-Owned Subs:  " : "   Taxable Income from 80%-Owned Subs:  ", p.f.S);
}

void GovernmentBond(Projection& p, const BondTerms& terms, int64_t face, long double cost, bool short_bond) {
  if (face <= 0) return;
  GameState& g = p.g;
  Figures& f = p.f;
  const double fv = static_cast<double>(face);
  f.GovInt += fv * 0.01 * terms.coupon * 0.25;
  const double discount = static_cast<double>(face - cost);
  if (short_bond && terms.maturity == g.Year + 1 && g.Quarter == 4) {
    f.A += discount;
    f.B += fv;
    return;
  }
  const double q = std::max(1, (terms.maturity - g.Year) * 4 - (g.Quarter - 1));
  f.A += discount / q;
}

void GovernmentBonds(Projection& p) {
  GameState& g = p.g;
  if (g.GovBondVal <= 0) return;
  const int32_t n = p.n;
  GovernmentBond(p, TermsOf(g.LongBondTerms, g.LongBondDue), g.LongBondFace(n), g.LongBondCost(n), false);
  GovernmentBond(p, TermsOf(g.ShortBondTerms, g.ShortBondDue), g.ShortBondFace(n), g.ShortBondCost(n), true);
  p.f.GovInt = p.Round(p.f.GovInt);
  p.rep.Line("   Government Bond Interest Income:     ", p.f.GovInt);
}

// A convertible above par in the year it matures, or in the last quarter
// before when the company's value is past the conversion level, converts.
bool Converts(GameState& g, int32_t b, const BondTerms& t) {
  if (g.BondPrice(b).ToDouble() <= 100 || !t.convertible) return false;
  if (t.maturity == g.Year) return true;
  return t.maturity - 1 == g.Year && g.Quarter == 4 && g.COCNT > b && t.level < g.MktValue(b);
}

void CorporateBond(Projection& p, int32_t k) {
  GameState& g = p.g;
  Figures& f = p.f;
  const int32_t n = p.n;
  const GameState& held = g;
  const int32_t b = held.BondHoldIssuer(k, n);
  if (b <= 0 || b > kMaxEntity || g.CredRating(b) < 2) return;
  const BondTerms& t = IssueTerms(g, b);
  const double face = static_cast<double>(held.BondHoldFace(k, n));
  f.CorpInt += face * 0.01 * t.coupon * 0.25;
  const int32_t y = t.maturity;
  int32_t q = (y - g.Year) * 4;
  if (q > 0) q -= g.Quarter - 1;
  const double d = static_cast<double>(held.BondHoldFace(k, n) - held.BondHoldCost(k, n));
  if (!(d < 0 && t.convertible)) f.A += d / std::max(q, 1);
  if (Converts(g, b, t)) return;
  if (y == g.Year || (y == g.Year + 1 && g.Quarter == 4 && g.COCNT >= b)) f.B += face;
}

void CorporateBonds(Projection& p) {
  if (p.g.CorpBondVal <= 0) return;
  for (int32_t k = 1; k <= kHoldSlots; ++k) CorporateBond(p, k);
  p.f.CorpInt = p.Round(p.f.CorpInt);
  p.rep.Line("   Corporate Bond Interest Income:      ", p.f.CorpInt);
}

void Amortisation(Projection& p) {
  Figures& f = p.f;
  f.A = p.Round(f.A);
  f.B = p.Round(f.B);
  if (f.A > 0) {
    f.Ad = f.A;
    p.rep.Line("   Amortization of Net Bond Discount:   ", f.Ad);
  } else if (f.A < 0) {
    f.Ap = f.A;
  }
}

// Dividends from the stocks held, and the part of them the dividends-
// received deduction takes out of taxable income.
void Dividends(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  const int32_t n = p.n;
  const GameState& held = g;
  if (held.HoldCorp(0, n) <= 0) return;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t h = held.HoldCorp(k, n);
    if (h <= 0) continue;
    const bool fund = g.IndNum(h) == kFundIndustry;
    if (g.IndNum(h) < kFundIndustry && g.DV(h) == 0) continue;
    const double pct = static_cast<double>(held.HoldShares(k, n));
    const double div = fund ? pct * 0.01 * SummaryField(g, h, 12) : g.DV(h) * pct * g.Shares(h) * 0.25;
    f.Gross += div;
    f.D1 += pct > 79 ? div : (pct > 19 ? 0.65 * div : 0.5 * div);
  }
  f.Gross = p.Round(f.Gross);
  f.D1 = p.Fund() ? 0 : p.Round(f.D1);
  p.rep.Item("   Gross Dividend Income:               ", f.Gross);
}

void OtherIncome(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  const int32_t n = p.n;
  const int32_t ind = g.IndNum(n);
  if (ind == kAdviserIndustry || ind == kInsurerIndustry) {
    f.F = p.Round(AdviserFeeIncome(g, n));
    if (f.F > 0) p.rep.Line("   ETF Management/Advisory Fee Income:  ", f.F);
  }
  if (g.Cash(n) > 0) {
    f.C = p.Round(0.0025 * g.CDRate * g.Cash(n));
    p.rep.Item("   Interest Income on Cash Balance:     ", f.C);
  }
  GovernmentBonds(p);
  CorporateBonds(p);
  Amortisation(p);
  Dividends(p);
  f.Sw = text::RoundHalfEven(SwapSettlement(g, n, "R"));
  p.rep.Item("   Profit or Loss--Interest Rate Swaps: ", f.Sw);
  if (ind < kFundIndustry) {
    f.X = static_cast<double>(g.XORD(n));
    p.rep.Item(f.X < 0 ? "   Extraordinary Loss Already Realized: " : "   Extraordinary Gain Already Realized: ", f.X);
  }
}

void IncomeTotal(Projection& p) {
  Figures& f = p.f;
  p.rep.Single();
  f.TI = p.Round(f.SI + f.NP + f.UW + f.S + f.F + f.C + f.GovInt + f.CorpInt + f.Gross + f.Sw + f.X + f.Ad);
  p.rep.Line(p.Fund() ? "GROSS ETF DISRIBUTABLE INCOME ITEMS:    " : "TOTAL TAXABLE INCOME ITEMS:             ", f.TI);
  p.rep.Single();
  p.rep.Blank();
  p.rep.Text("EXPENSES AND TAX DEDUCTIONS:");
}

void InterestExpense(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  const int32_t n = p.n;
  if (g.Loan(n) > 0) {
    f.Li = p.Round(0.01 * g.LoanRate * g.Loan(n) * 0.25);
    p.rep.Item("   Interest Expense on Bank Loan:       ", f.Li);
  }
  if (g.JBOS(n) > 0) {
    if (g.CredRating(n) < 2) {
      p.rep.Line("   Bond Interest Payment (In Default):  ", 0);
    } else {
      f.Bi = p.Round(g.JBOS(n) * 0.01 * IssueTerms(g, n).coupon * 0.25);
      p.rep.Item("   Interest Expense on Bonds Issued:    ", f.Bi);
    }
  }
  if (f.Li + f.Bi == 0) p.rep.Line("   Interest Expense:                    ", 0);
}

void Expenses(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  const int32_t n = p.n;
  InterestExpense(p);
  if (f.Ap < 0) p.rep.Line("   Amortization of Net Bond Premium:    ", -f.Ap);
  if (f.D1 > 0) p.rep.Line("   Dividends Received Deduction:        ", f.D1);
  if (IsCompany(n) && g.IndNum(n) < kFundIndustry && g.Goodwill(n) > 1) {
    f.Gw = p.Round(GetGdWillCharge(g, n, 1));
    if (f.Gw > 0.5) {
      p.rep.Line("   Amortization of Goodwill(Non-cash):  ", f.Gw);
    } else {
      f.Gw = 0;
    }
  }
  if (p.Fund()) {
    f.Ef = p.Round(0.0025 * g.FundFee(n) * g.TotalAssets);
    p.rep.Item("   Quarterly ETF Base Management Fee:   ", f.Ef);
  }
  const double storage = 0.25 * StorageCost(g, n);
  f.Sc = storage > 0.01 ? p.Round(storage) : 0;
  p.rep.Item("   3-month Phys. Commodity Storage Fees:", f.Sc);
  p.rep.Single();
  f.TE = p.Round(f.D1 + f.Li + f.Bi + f.Gw - f.Ap + f.Ef + f.Sc);
  p.rep.Line("TOTAL EXPENSES AND TAX DEDUCTIONS:      ", f.TE);
  p.rep.Single();
  f.NI = p.Round(f.TI - f.TE);
}

// Tax credits are usable up to the tax, unless a corporate parent can use
// them in its consolidated return.
void Credits(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  CorpControl(g, p.n);
  if (f.T <= 0) return;
  if (g.TaxParent < kFirstCorp) f.T = f.Tax > 0 ? std::min(f.T, f.Tax) : 0;
  if (f.T <= 0) return;
  p.rep.Line("   Less: Usable Tax Credits:            ", -f.T);
  f.Tax = p.Round(f.Tax - f.T);
}

// A loss carried back against prepaid tax, unless the year's last quarter
// closes before the refund could come; or the parent's reimbursement.
void LossRelief(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  const double rate = g.CorpTaxRate;
  const double carry = g.TaxLossCarry(p.n);
  const bool year_closing = g.Quarter == 4 && p.n - g.COCNT < 1000;
  if (g.TaxParent == 0 && carry > 0 && f.N2 < 0 && !year_closing) {
    const double refund = p.Round(f.N2 + carry < 0 ? -(0.01 * rate * carry) : 0.01 * rate * f.N2);
    if (p.rep.Shown()) p.rep.Line("   Less: Refund of Prepaid" + text::Str(g.Year) + " Tax:    ", refund);
    f.Tax = p.Round(f.Tax + refund);
  } else if (g.TaxParent >= kFirstCorp && f.NI < 0) {
    const double reimbursed = p.Round(0.01 * f.NI * rate);
    p.rep.Line("   Less: Parent Tax Loss Reimbursement: ", reimbursed);
    f.Tax = p.Round(f.Tax + reimbursed);
  }
}

void TaxAdjustments(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  const double carry = g.TaxLossCarry(p.n);
  if (carry < 0 && f.N2 > 0) {
    f.N2 = p.Round(f.N2 + carry);
    const double benefit = p.Round(f.N2 < 0 ? -f.Tax : 0.01 * g.CorpTaxRate * carry);
    p.rep.Line("   Less: Net Operating Loss Benefit:    ", benefit);
    f.Tax = p.Round(f.Tax + benefit);
  }
  Credits(p);
  LossRelief(p);
  if (f.N < 0) {
    p.rep.Line("   Plus: Reimburse Subs for Tax Losses: ", -f.N);
    f.Tax = p.Round(f.Tax - f.N);
  }
  if (f.M > 0) {
    p.rep.Line("   Less: Reimb. from Subs for Subs' Tax:", -f.M);
    f.Tax = p.Round(f.Tax - f.M);
  }
}

void IncomeTax(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  p.rep.Line("NET TAXABLE INCOME (ROUGH ESTIMATE):    ", f.NI);
  p.rep.Double();
  p.rep.Blank();
  f.Tt = p.Round(std::max(0.0, g.CorpTaxRate * 0.01 * f.NI));
  if (p.rep.Shown()) p.rep.Line("TENTATIVE NET INCOME TAX AT" + text::Str(g.CorpTaxRate) + "%:        ", f.Tt);
  f.Tax = f.Tt;
  f.N2 = f.NI;
  TaxAdjustments(p);
  if (f.Tax == f.Tt) {
    p.rep.Blank();
    p.rep.Line("MISCELLANEOUS ADJUSTMENTS TO TAX:       ", 0);
    p.rep.Blank();
  } else {
    p.rep.Single();
  }
  p.rep.Line("ADJUSTED INC. TAX (NOT \"TAX PROVISION\") ", f.Tax);
  const double levy = p.Round(SpecialLevy(g, p.n));
  f.Tx = f.Tax;
  if (levy <= 0) return;
  p.rep.Blank();
  p.rep.Line("ADD: OTHER TAXES, ON CAPITAL:           ", levy);
  p.rep.Blank();
  f.Tx = p.Round(f.Tax + levy);
  p.rep.Line("TOTAL TAXES IMPOSED ON THE COMPANY:     ", f.Tx);
}

void Tax(Projection& p) {
  if (p.Fund()) {
    p.rep.Line("ETF NET INCOME (MUST DISTRIBUTE 90%):   ", p.f.NI);
    p.rep.Blank();
    p.rep.Text("NOTE: ETFs ARE NOT SUBJECT TO ANY TAXES IN THIS SIMULATION.");
    p.f.Tx = 0;
  } else {
    IncomeTax(p);
  }
  p.rep.Blank();
  p.f.Af = p.Round(p.f.NI - p.f.Tx);
  p.rep.Line("AFTER-TAX CASH FLOW BEFORE ADJUSTMENTS: ", p.f.Af);
  p.rep.Blank();
}

// Banks get no projection; a player or an inactive slot gives 0 quietly.
bool Projectable(GameState& g, int32_t n, int32_t mode) {
  if (n < kFirstCorp || n > kMaxEntity || g.ST(n) != 1) return false;
  if (!IsBank(n)) return true;
  if (mode == 0) {
    std::string notice = "Cash flow projections are not available for banks";
    ShowMesg(g, notice);
  }
  return false;
}

int32_t Project(GameState& g, int32_t n, int32_t mode, const ValuationReceipt* receipt) {
  const bool whole = n >= kFirstCorp && n <= kMaxEntity && g.MktValue(n) > 1000;
  Projection p{g, n, mode, 0, Report(mode == 0, whole), {}};
  if (mode == 2) p.u = text::CInt(g.PassVal1);
  g.PassVal1 = 0;
  if (!Projectable(g, n, mode)) return 0;
  if (mode != 2) {
    if (receipt) {
      CorpInfoItemsAgain(g, n, *receipt);
    } else {
      CorpInfoItems(g, n);
    }
  }
  IncomeStatement(p);
  CashOutcome(p);
  return mode == 0 ? 0 : p.f.St;
}

}  // namespace

bool Projection::Fund() const { return g.IndNum(n) == kFundIndustry; }

void IncomeStatement(Projection& p) {
  Heading(p);
  OperatingIncome(p);
  Subsidiaries(p);
  OtherIncome(p);
  IncomeTotal(p);
  Expenses(p);
  Tax(p);
}

}  // namespace tess::cashflow

namespace tess {

int32_t CashFlowProj(GameState& g, int32_t N, int32_t mode) { return CashFlowProj(g, N, mode, nullptr); }

int32_t CashFlowProj(GameState& g, int32_t N, int32_t mode, const ValuationReceipt* receipt) {
  int32_t status = 0;
  if (!Trap(g, "CashFlowProj", [&] { status = cashflow::Project(g, N, mode, receipt); },
            [&] { return text::Str(N); }, [&] { return N; }))
    return 0;
  return status;
}

}  // namespace tess
