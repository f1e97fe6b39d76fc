// A corporation's three-month cash-flow projection, second half: from the
// after-tax flow to the cash expected in three months, the status code, the
// quarter close's growth and dividend response, and the report's footer.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/industry_codes.h"
#include "engine/engine_tables.h"
#include "engine/finance/cash_flow_steps.h"
#include "engine/finance/corporate_services.h"
#include "market/bond_prices.h"
#include "market/dividends.h"
#include "shell/calendar.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::cashflow {

Report::Report(bool shown, bool whole_units)
    : shown_(shown), whole_units_(whole_units), mask_(whole_units ? "* ################" : "* #############.00") {}

// The rules under a column of amounts.
void Report::Single() {
  if (shown_) Text(std::string(40, ' ') + std::string(18, '-'));
}
void Report::Double() {
  if (shown_) Text(std::string(40, ' ') + std::string(18, '='));
}

void Report::Line(std::string_view label, double v) {
  if (shown_) lines_.push_back(std::string(label) + text::Using(mask_, v));
}

void Report::Text(std::string_view text) {
  if (shown_) lines_.emplace_back(text);
}

void Report::ReplaceLast(std::string_view label, double v) {
  if (!shown_ || lines_.empty()) return;
  lines_.pop_back();
  Line(label, v);
}

namespace {

bool CryptoTrust(const Projection& p) {
  return p.Fund() && (p.n == kBitcoinTrust || p.n == kEthereumTrust);
}

// The 1 % dividend of the crypto trusts, or 90 % of a fund's income, or the
// company's quarterly dividend.
void DividendPaid(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  const int32_t n = p.n;
  if (!p.Fund()) {
    if (g.DV(n) <= 0) return;
    f.Dv = p.Round(25 * g.Shares(n) * g.DV(n));
    p.rep.Item("   Less: Quarterly Dividend Payout:     ", -f.Dv);
    return;
  }
  const bool minimum = n == kBitcoinTrust || (n == kEthereumTrust && 0.9 * f.NI < 0.25 * g.MktValue(n));
  if (minimum) {
    f.Dv = p.Round(0.25 * g.MktValue(n));
    p.rep.Item("   Less: Pay Dividend at 1% Annual Rate:", -f.Dv);
  } else if (f.NI > 0) {
    f.Dv = p.Round(0.9 * f.NI);
    p.rep.Item("   Less: Distribute 90% of Net Income:  ", -f.Dv);
  }
}

// A fund pays out its capital gains at its turn in the last half of the
// year: in the third quarter once its turn has passed, in the fourth until
// it comes.
void CapitalGainsPaid(Projection& p) {
  GameState& g = p.g;
  const int32_t n = p.n;
  if (!p.Fund() || g.XORD(n) <= 0 || g.Quarter < 3) return;
  if (g.Quarter == 3 && n > g.COCNT) return;
  if (g.Quarter == 4 && n < g.COCNT) return;
  p.f.X = static_cast<double>(g.XORD(n));
  p.rep.Item("   Less: Distribute Net Capital Gains:  ", -p.f.X);
}

void NoncashItems(Projection& p) {
  Figures& f = p.f;
  p.rep.Item(f.S < 0 ? "   Adjust: Noncash Losses from Subs:    " : "   Adjust: Noncash Income from Subs:    ", -f.S);
  if (f.G > 0) p.rep.Line("   Less: Planned Capital Expenditures:  ", -f.G);
  if (f.G < 0) p.rep.Line("   Plus: Capital Disinvested (Deprec.): ", -f.G);
  f.G = -f.G;
  p.rep.Item("   Adjust: Change in Working Capital:   ", f.WC);
  if (f.Gw > 0) p.rep.Line("   Plus: Noncash Goodwill Amortization: ", f.Gw);
  if (IsInsurer(p.n)) p.rep.Item("   Adjust: Change in Insurance Reserve: ", f.R);
  p.rep.Item(f.X < 0 ? "   Adjust: Extraordinary Loss Realized: " : "   Adjust: Extraordinary Gain Realized: ", -f.X);
  if (f.D1 > 0) p.rep.Line("   Plus: Dividends Received Deduction:  ", f.D1);
  if (f.B > 0) p.rep.Line("   Plus: Proceeds of Maturing Bonds:    ", f.B);
  if (f.A == 0) return;
  if (f.Ad > 0) {
    p.rep.Line("   Less: Amortization of Bond Discount: ", -f.Ad);
  } else {
    p.rep.Line("   Plus: Amortization of Bond Premium:  ", -f.Ap);
  }
}

void Adjustments(Projection& p) {
  Figures& f = p.f;
  NoncashItems(p);
  DividendPaid(p);
  CapitalGainsPaid(p);
  p.rep.Single();
  f.Ta = p.Round(f.R + f.G + f.D1 + f.B - f.A + f.Gw - f.Dv - f.S - f.X + f.WC);
  p.rep.Line("TOTAL NON-TAX CASH FLOW ADJUSTMENTS:    ", f.Ta);
  p.rep.Single();
  f.P3 = p.Round(f.Ta + f.Af);
  p.rep.Line("PROJECTED 3-MONTH CASH FLOW:            ", f.P3);
}

// The company's own bond issue when it falls due within the quarter, unless
// it is a convertible the holders will convert.
double BondsDue(Projection& p) {
  GameState& g = p.g;
  const int32_t n = p.n;
  if (g.JBOS(n) <= 0) return 0;
  const BondTerms& t = IssueTerms(g, n);
  const bool due = t.maturity == g.Year || (t.maturity == g.Year + 1 && g.Quarter == 4 && n <= g.COCNT);
  if (!due || (t.convertible && g.BondPrice(n).ToDouble() > 102)) return 0;
  return g.JBOS(n);
}

void DebtRepayments(Projection& p) {
  Figures& f = p.f;
  f.Lp = p.Round(std::max(0.0, LoanPrin(p.g, p.n, -1)));
  f.Bd = p.Round(BondsDue(p));
  if (f.Lp == 0 && f.Bd == 0) {
    f.P = f.P3;
    return;
  }
  p.rep.ReplaceLast("PROJ. CASH FLOW BEFORE DEBT REPAYMENTS: ", f.P3);
  p.rep.Blank();
  if (f.Lp > 0) p.rep.Line("   Less: Bank Loan Principal Payment:   ", -f.Lp);
  if (f.Bd > 0) p.rep.Line("   Less: Bond Issue Due To Be Paid Off: ", -f.Bd);
  p.rep.Single();
  f.P = p.Round(f.P3 - f.Bd - f.Lp);
  p.rep.Line("PROJECTED 3-MONTH CASH FLOW:            ", f.P);
}

void Balance(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  p.rep.Double();
  p.rep.Blank();
  f.C0 = p.Round(g.Cash(p.n));
  g.BorrowPower = f.C0;
  p.rep.Line("CURRENT CASH (CD) BALANCE:              ", f.C0);
  p.rep.Line("PLUS/MINUS PROJECTED CASH FLOW:         ", f.P);
  p.rep.Single();
  f.E = p.Round(f.C0 + f.P);
  p.rep.Line("ESTIMATED CASH BALANCE IN 3 MONTHS:     ", f.E);
  p.rep.Double();
  p.rep.Blank();
}

// Cash turning negative: 8 without a credit line; 6 when the line covers
// the shortfall, counting the loan repayment as borrowable again, else 7.
void Shortfall(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  const auto lead = [&] { return "     " + g.Sym(p.n) + " currently has"; };
  if (g.CreditAvail <= 0) {
    if (p.rep.Shown()) p.rep.Text(lead() + " no line of credit from its bank, and");
    p.rep.Text(g.CredRating(p.n) > 1 ? "     may have to sell assets or make other major changes soon."
                                     : "     may soon be forced into a bankruptcy reorganization.");
    f.St = 8;
    return;
  }
  // The line is written only where it is shown; a credit line that is no
  // number still raises, as formatting it does.
  if (p.rep.Shown() || !std::isfinite(g.CreditAvail))
    p.rep.Text(lead() + " a line of credit of " + text::Trim(g.CurrencySym) +
               text::Trim(text::Using("* ###,", g.CreditAvail)) + " " + g.MillionWord + "illion.");
  f.St = f.Lp + g.CreditAvail + f.Bd < std::fabs(f.P) ? 7 : 6;
  if (f.St != 7) return;
  g.CreditAvail += f.Lp;
  if (g.CreditAvail > std::fabs(f.E)) f.St = 6;
}

void Status(Projection& p) {
  GameState& g = p.g;
  Figures& f = p.f;
  f.St = f.P > 0 ? 1 : 2;
  if (f.E < 0) {
    Shortfall(p);
    return;
  }
  if (f.St != 2) return;
  const double outflow = std::fabs(f.P);
  if (outflow > 0.25 * f.C0) f.St = 3;
  if (outflow > 0.5 * f.C0) f.St = g.CreditAvail > 0 ? 4 : 5;
}

int16_t Rounded(double v) { return ToInt16(v); }

// A company short of cash slows its growth, unless its rating is good or
// its rating class already has too many members; one flush with cash in a
// rising market speeds up.
void GrowthResponse(Projection& p) {
  GameState& g = p.g;
  const int32_t n = p.n;
  const int32_t st = p.f.St;
  const double u = p.u;
  int16_t& gr = g.GR(n);
  const int32_t r0 = std::max(g.CredRating(n), 1);
  const bool cut = g.CredRating(n) < 7 && g.RatingCount.InRange(r0) && g.RatingCount(r0) < 1;
  if (cut && st >= 7) {
    if (gr > g.rng.Range(1, 3)) gr = Rounded(-10 + 8 * g.rng.Rnd());
  } else if (cut && st == 6) {
    if (10 + 5 * g.rng.Rnd() > u && gr > 5) gr = Rounded(0.4 * gr);
  } else if (cut && st == 5) {
    if (u < 13 && gr > 3) gr = Rounded(0.5 * gr);
  } else if (cut && st == 4) {
    if (u < 15 && gr > 6) gr = Rounded(0.6 * gr);
  } else if (cut && st == 3) {
    if (u < 17 && gr > 8) gr = Rounded(0.8 * gr);
  } else if (st <= 2) {
    if (g.IndAdjust == 1 && 15 + 5 * g.rng.Rnd() < u) gr = Rounded(gr + 3);
  }
}

// Trouble cuts the dividend; a comfortable company with a low yield raises
// it, a utility more readily. Without shares there is no dividend per share
// to set.
void DividendResponse(Projection& p) {
  GameState& g = p.g;
  const int32_t n = p.n;
  const int32_t st = p.f.St;
  double& dv = g.DV(n);
  const double y = DivYield(g, n);
  if (st > 6) {
    dv = 0;
  } else if (st >= 5) {
    if (y > 1.5) dv *= 0.5;
  } else if (st >= 3) {
    if (y > 2.8) dv *= 0.75;
  } else if (g.Shares(n) <= 0) {
    return;
  } else if (g.IndNum(n) == kUtilityIndustry) {
    if (4 * g.rng.Rnd() + 4 > y) dv = y < 3 ? 0.03 * g.MktValue(n) / g.Shares(n) : dv * 1.2;
  } else if (4 * g.rng.Rnd() + 2 > y) {
    if (y < 2) {
      dv = 0.02 * g.MktValue(n) / g.Shares(n);
    } else if (6 * g.rng.Rnd() + 1 > y) {
      dv *= 1.15;
    }
  }
}

void CloseResponse(Projection& p) {
  if (p.mode != 2 || p.Fund()) return;
  if (IsCompany(p.n) && p.g.IndNum(p.n) < kHoldingIndustry) GrowthResponse(p);
  DividendResponse(p);
}

void CryptoCaveat(Projection& p) {
  const Figures& f = p.f;
  if (f.Dv <= f.Af) return;
  p.rep.Text("     Because the 1% minimum dividend rate paid by the crypto ETF");
  p.rep.Text("     exceeds net income of the fund this quarter, the dividend");
  p.rep.Text(f.Af < 0 ? "     may entirely be a non-taxable return of capital."
                      : "     may partly be a non-taxable return of capital.");
}

// The consolidated return mixes the periods of the parent and its 80 %
// subsidiaries; the note names a single subsidiary.
void SubsidiaryNote(Projection& p) {
  GameState& g = p.g;
  const int32_t n = p.n;
  if (g.HoldCorp(0, n) <= 0) return;
  int32_t count = 0, h = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.HoldCorp(k, n) == 0 || g.HoldShares(k, n) < 80) continue;
    ++count;
    h = g.HoldCorp(k, n);
  }
  if (count == 0) return;
  const std::string& sym = g.Sym(n);
  std::string words = count <= 12 ? NumberWord(g, count, 0, 0) : text::Str(count);
  std::string subs = " 80%-owned subsidiaries,", others = "its subs";
  if (count == 1) {
    const bool long_name = g.CorpName(h).size() > 9;
    others = long_name ? g.Sym(h) : g.CorpName(h);
    if (!long_name) words.clear();
    subs = " 80%-owned subsidiary " + others + ",";
  }
  p.rep.Blank();
  p.rep.Text("     Note that this projection may be distorted by interactions of ");
  p.rep.Text("     tax rules between " + sym + " and its" + words + subs);
  p.rep.Text("     since " + sym + " and " + others + " have overlapping reporting periods.");
}

void Caveats(Projection& p) {
  p.rep.Text("     Projected cash flow does not not take into account possible");
  p.rep.Text("     purchases or sales of assets nor the tax effect of resulting");
  p.rep.Text("     gains or losses, and does not reflect possible exercise or");
  p.rep.Text("     settlement of futures or options at prices that are not known");
  p.rep.Text("     at present, or the effect of margin calls due to fluctuations");
  p.rep.Text("     in asset values subsequent to the present date.");
  SubsidiaryNote(p);
}

void ShowProjection(Projection& p) {
  GameState& g = p.g;
  if (CryptoTrust(p)) {
    CryptoCaveat(p);
  } else {
    Caveats(p);
  }
  p.rep.Blank();
  p.rep.Text("@END");
  const auto& lines = p.rep.Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) g.ReportLines(static_cast<long>(i + 1)) = lines[i];
  g.ReportCaption = "  === " + g.CorpName(p.n) + " PROJECTED CHANGES IN CASH EQUIVALENTS ===";
  g.ReportPrintable = 1;
  ShowReport(g);
}

}  // namespace

void CashOutcome(Projection& p) {
  Adjustments(p);
  DebtRepayments(p);
  Balance(p);
  Status(p);
  CloseResponse(p);
  p.g.PassVal1 = p.mode == 1 && p.f.P3 > 0 && p.f.St > 1 ? -99 : 0;
  if (p.mode == 0) ShowProjection(p);
}

}  // namespace tess::cashflow
