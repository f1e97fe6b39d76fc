// The current player's annual cash-flow projection: the income the holdings
// bring in over the next twelve months, less interest and income tax, turned
// into the cash expected one year from now.
#include <algorithm>
#include <cmath>
#include <vector>

#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_text.h"
#include "trading/account_upkeep.h"
#include "trading/account_views.h"
#include "trading/desk_text.h"

namespace tess {
namespace {

constexpr std::size_t kReportLines = 490;

// The single letters are the report's running results: T is all cash income, E the loan interest,
// N = T - E, X = N + A the taxable income, I = X less tax, and F the adjusted cash flow. Income
// must fill the sums before Totals derives these.
struct Projection {
  double cash_interest = 0, gov_interest = 0, corp_interest = 0, dividends = 0;
  double A = 0;  // this year's amortization of bond discounts (+) and premiums (-)
  double M = 0;  // proceeds of bonds maturing within the year
  double O = 0;  // income tax owed now
  double R = 0;  // margin loan repaid by the automatic sweep
  double T = 0, E = 0, N = 0, X = 0, tax = 0, I = 0, F = 0;
  bool premium_note = false;  // a convertible above par was left out of A
};

// Spreads D evenly over the q quarters left and takes the four that fall in this year. A discount
// of 1,000 over 10 quarters gives 400; with four quarters or fewer all of it counts. A premium is
// a negative D and works the same way.
double Amortized(double D, double q) { return q <= 4 ? D : 4 * D / q; }

// F counts bonds of 1,000 face and C is what they cost. The terms begin with the four-digit due
// year and end with the coupon in five characters, so 20 bonds at 6 bring 10 * 20 * 6 = 1,200 a
// year.
void GovernmentBond(GameState& g, Projection& pr, const std::string& terms, double F, double C, bool short_bond) {
  if (F <= 0) return;
  const double k = text::Val(text::Right(terms, 5));
  const double d = text::Val(text::Left(terms, 4));
  // Quarters left until the due year begins: in quarter 3 a bond due next year has 4 - 2 = 2. The
  // floor of 1 keeps a share of the short bond's interest.
  const double q = std::max(1.0, 4 * (d - g.Year) - (g.Quarter - 1));
  double interest = 10 * F * k;
  if (short_bond && q < 4) interest *= q / 4;
  pr.gov_interest += interest;
  pr.A += Amortized(1000 * F - C, q);
  // M is assigned, not added to, so the government bonds must be handled before the corporate ones
  // add their proceeds.
  if (short_bond && d == g.Year + 1) pr.M = 1000 * F;
}

// The share of a coupon not expected before the bond is repaid or converted.
double CouponCut(GameState& g, int32_t a, double d) {
  if (d == g.Year) return 0.75;
  // An issuer numbered above COCNT has yet to pay this quarter, so one more coupon is expected and
  // the cut is a quarter smaller: 0.25 instead of 0.5 in quarter 3.
  const bool tick_to_come = a > g.COCNT;
  switch (g.Quarter) {
    case 1: return 1;
    case 2: return tick_to_come ? 0 : 0.25;
    case 3: return tick_to_come ? 0.25 : 0.5;
    default: return tick_to_come ? 0.5 : 0.75;
  }
}

// Only a convertible priced above 100 qualifies. Due this year, that is enough; due next year, the
// price must also pass a bar that falls from 103 in quarter 1 to 100 in quarter 4, and the
// conversion figure must lie below MktValue. Later bonds are not expected to convert.
bool ExpectConverted(GameState& g, int32_t a, double d) {
  const double price = g.BondPrice(a).ToDouble();
  if (price <= 100 || text::Instr(g.BCOUP(a), "cv") == 0) return false;
  if (d == g.Year) return true;
  const double conversion = text::Val(text::ParseField(g.BCOUP(a), "|", 2));
  return d == g.Year + 1 && price > 104 - g.Quarter && conversion < g.MktValue(a);
}

// Adds a full year's coupon first, then takes back the part that repayment or conversion will cut
// off. Empty slots and issuers rated below 2 add nothing, in line with BondAccruedInterest.
void CorporateBond(GameState& g, Projection& pr, int32_t p, int32_t k) {
  const int32_t a = g.BondHoldIssuer(k, p);
  if (a == 0 || g.CredRating(a) < 2) return;
  const std::string& terms = g.BCOUP(a);
  const double face = static_cast<double>(g.BondHoldFace(k, p));
  const double i = 10 * face * text::Val(text::Right(terms, 5));
  pr.corp_interest += i;
  const double d = text::Val(text::Left(terms, 4));
  double q = 4 * (d - g.Year);
  // An issuer still to be reached this quarter adds one quarter. A bond due this year keeps q at 0
  // and is raised to 1 when amortized.
  if (q > 0) q += -(g.Quarter - 1) + (a > g.COCNT ? 1 : 0);
  const double D = 1000 * face - static_cast<double>(g.BondHoldCost(k, p));
  if (D < 0 && text::Instr(terms, "cv") > 0) {
    pr.premium_note = true;
  } else {
    pr.A += Amortized(D, std::max(q, 1.0));
  }
  const bool converting = ExpectConverted(g, a, d);
  if (d > g.Year + 1) return;
  // In quarter 1 a bond due next year may outlast the projection. If its issuer is still to be
  // reached, the full coupon stays and no principal is counted; if it has been passed, the
  // principal comes in as well. A bond expected to convert goes on to lose its coupon below.
  if (d == g.Year + 1 && g.Quarter == 1) {
    if (a > g.COCNT) return;
    if (!converting) {
      pr.M += 1000 * face;
      return;
    }
  }
  // A converted bond turns into shares, so it brings no cash proceeds.
  if (!converting) pr.M += 1000 * face;
  pr.corp_interest -= CouponCut(g, a, d) * i;
}

void Dividends(GameState& g, Projection& pr, int32_t p) {
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t h = g.HoldCorp(k, p);
    if (h == 0) continue;
    const double shares = static_cast<double>(g.HoldShares(k, p));
    // Here the payout is 4% of the summary's twelfth field, in proportion to the shares held: a
    // field of 1,000 and a tenth of the shares give 4.
    if (g.IndNum(h) == 71) {
      const double f = text::Val(text::ParseField(g.CorpSummary(h), "|", 12));
      pr.dividends += 0.04 * f * shares / g.Shares(h);
    } else if (g.DV(h) < 0.005) {
      // This writes to the game itself: a dividend under half a cent is cleared for the company,
      // not just left out of the report.
      g.DV(h) = 0;
    } else {
      pr.dividends += g.DV(h) * shares;
    }
  }
}

void Income(GameState& g, Projection& pr, int32_t p) {
  // Cash earns a tenth of the prime rate: at 8, a balance of 100,000 brings 800. A negative
  // balance earns nothing.
  if (g.Cash(p) > 0) pr.cash_interest = 0.001 * g.PrimeRate * g.Cash(p);
  if (g.GovBondVal > 0) {
    GovernmentBond(g, pr, g.LongBondDue, static_cast<double>(g.LongBondFace(p)),
                   static_cast<double>(g.LongBondCost(p)), false);
    GovernmentBond(g, pr, g.ShortBondDue, static_cast<double>(g.ShortBondFace(p)),
                   static_cast<double>(g.ShortBondCost(p)), true);
  }
  if (g.CorpBondVal > 0)
    for (int32_t k = 1; k <= kHoldSlots; ++k) CorporateBond(g, pr, p, k);
  if (g.HoldCorp(0, p) > 0) Dividends(g, pr, p);
}

// Derives the results in the order the report prints them, each from those before it. The mask is
// needed because the tax owed is rounded through its printed form.
void Totals(GameState& g, Projection& pr, int32_t p, const char* mask) {
  pr.T = pr.gov_interest + pr.cash_interest + pr.corp_interest + pr.dividends;
  pr.E = 0.01 * g.LoanRate * g.Loan(p);
  if (pr.E < 0.5) pr.E = 0;
  pr.N = pr.T - pr.E;
  // Clearing A here also removes the amortization lines from the report, as the writers test A for
  // zero.
  if (g.Difficulty <= 1 || std::fabs(pr.A) <= 1) pr.A = 0;
  pr.X = pr.N + pr.A;
  // The rate is CorpTaxRate plus 5 points: at 35, a taxable income of 10,000 costs 4,000. A
  // projected loss earns no refund.
  pr.tax = 0.01 * (5 + g.CorpTaxRate) * pr.X;
  if (pr.tax < 0 || g.Difficulty == 1) pr.tax = 0;
  pr.I = pr.X - pr.tax;
  if (g.Difficulty > 1) {
    const double owed = PlayerIncomeTax(g, p, 0) - static_cast<double>(g.TaxLossClaimed(p));
    g.PassVal1 = 0;
    // Reading the figure back from its text makes O equal the amount printed. A negative O is tax
    // overpaid and raises the cash flow.
    pr.O = text::Val(text::Replace(text::Trim(text::Using(mask, owed)), ",", ""));
  }
  if (g.Loan(p) > 0 && g.AutoSweepSetting == 1) {
    // This is the cash on hand in a year if nothing were repaid. With 3,000 available and a loan
    // of 5,000 the sweep repays 3,000 and leaves zero; with nothing available it repays nothing.
    const double avail = pr.I - pr.A + pr.M - pr.O + g.Cash(p);
    pr.R = avail > 0 ? std::min(avail, static_cast<double>(g.Loan(p))) : 0;
  }
  // A was part of taxable income but moves no cash, so it is taken out again after tax.
  pr.F = pr.I - pr.A + pr.M - pr.O - pr.R;
}

// The lines of the report, with the figures in 17-character fields under
// 32-character labels.
struct Writer {
  const char* mask;
  std::vector<std::string> lines;

  std::string Field(double v) const { return RightIn(text::Trim(text::Using(mask, v)), 17); }
  void Amount(const std::string& label, double v, const std::string& after = "") {
    lines.push_back(label + Field(v) + after);
  }
  // The rule sits under the figures only while labels are exactly 32 characters wide, so pad any
  // new label to that width.
  void Single() { lines.push_back(std::string(32, ' ') + std::string(17, '-')); }
  void Double() { lines.push_back(std::string(32, ' ') + std::string(17, '=')); }
  void Frame() { lines.push_back(std::string(70, '-')); }
  void Text(const std::string& line) { lines.push_back(line); }
};

// Prints what the other Income gathered. Expenses and tax are passed with a minus sign, so the
// column adds up as it reads.
void Income(GameState& g, Writer& w, const Projection& pr, int32_t p) {
  w.Amount("       Interest on Cash Balance:", pr.cash_interest);
  if (g.GovBondVal > 0) w.Amount("       Government Bond Interest:", pr.gov_interest);
  if (g.CorpBondVal > 0) w.Amount("       Corporate Bond Interest: ", pr.corp_interest);
  if (g.HoldCorp(0, p) > 0)
    w.Amount("       Annual Dividend Income:  ", pr.dividends, pr.dividends < 0 ? " (Negative, due to shorts)" : "");
  w.Single();
  w.Amount("       Proj. Total Cash Income: ", pr.T);
  w.Amount("       Less Interest Expense:   ", -pr.E);
  w.Single();
  w.Amount("       Net Pre-Tax Cash Income: ", pr.N);
  if (pr.A != 0) {
    w.Amount(pr.A > 0 ? "       Amortize:  Bond Discount:" : "       Amortize:   Bond Premium:", pr.A);
    w.Single();
    w.Amount("       Proj. Taxable Income:    ", pr.X);
  }
  if (g.Difficulty == 1) {
    w.Text("       Less Tax on Proj. Income: (No taxes at DifLevel 1)");
  } else {
    w.Amount("       Less Tax on Proj. Income:", -pr.tax);
  }
  w.Single();
}

void CashFlow(GameState& g, Writer& w, const Projection& pr, int32_t p) {
  w.Amount(pr.A == 0 ? "       Proj. Annual Cash Flow:  " : "       Proj. Annual Net Income: ", pr.I);
  if (pr.A != 0) w.Amount(pr.A > 0 ? "       Adjust: Non-Cash Income: " : "       Adjust: Non-Cash Expense:", -pr.A);
  if (pr.O != 0) w.Amount(pr.O > 0 ? "       Adjust: Net Tax Owed Now:" : "       Add Current Tax Overpaid:", -pr.O);
  if (pr.M > 0) w.Amount("       Maturing Bonds Proceeds: ", pr.M);
  if (pr.R > 0) w.Amount("       Loan Repaid (AutoSweep): ", -pr.R);
  w.Single();
  w.Amount("       Proj. Adjusted Cash Flow:", pr.F);
  w.Amount("       Add Current Cash Balance:", g.Cash(p));
  w.Single();
  w.Amount("       Cash One Year from Now:  ", g.Cash(p) + pr.F);
  w.Double();
  w.Text("");
}

void Notes(GameState& g, Writer& w, const Projection& pr, int32_t p) {
  if (pr.A != 0) {
    w.Text("       (Amortization of bond discount or premium is a non-cash item");
    w.Text("       of income/expense for bonds purchased below/above par (100).");
    w.Text("       Bond premium on convertible bonds is not amortizable.)");
  } else if (pr.premium_note) {
    w.Text("       (Bond premium on convertible bonds is not amortized.)");
  }
  if (g.Difficulty > 1) {
    const bool gains = g.CapGains(p) != 0;
    // The parenthesis closes here only when there are no gains; otherwise the next line finishes
    // the sentence.
    w.Text(std::string("       (Capital gains or losses may also affect tax liability") + (gains ? " and" : ".)"));
    if (gains) w.Text("       the YTD gains/losses are figured into tax owed/refundable.)");
  }
  w.Frame();
  for (int i = 0; i < 5; ++i) w.Text("");
}

void Show(GameState& g, Writer& w, int32_t p) {
  if (w.lines.size() + 1 > kReportLines) w.lines.resize(kReportLines - 1);
  w.Text("@END");
  for (std::size_t i = 0; i < w.lines.size(); ++i) g.ReportLines(static_cast<long>(i + 1)) = w.lines[i];
  g.ReportCaption = "           === ANNUAL CASH FLOW PROJECTION FOR " + g.CorpName(p) + " ===";
  g.ReportPrintable = 1;
  g.PickMode = "50";
  ShowReport(g);
}

void TellBroke(GameState& g) {
  AskBox(g,
         "Cash flow? NOW?" + kCR + kCR + "You've got to be kidding! You are broke." + kCR + kCR + "Busted." + kCR + kCR +
             "Penniless. Out of the game. Kaput." + kCR + kCR +
             "Wall Street took all your cash.... You get to keep the sleeves of the vest. Can you spell S-U-C-K-E-R?",
         "WHAT CASH FLOW?", platform::Buttons::kOk, platform::Icon::kStop);
}

}  // namespace

void PlayerCashFlowProj(GameState& g) {
  const int32_t p = g.PLAYER;
  if (g.ST(p) == 2) {
    TellBroke(g);
    return;
  }
  // The sweep runs before any figure is read, so the projection starts from the cash and loan it
  // leaves.
  AutoSweepCash(g);
  CorpInfoItems(g, p);
  // Cents are shown only while both total assets and capital gains stay under a million; beyond
  // that the mask prints whole units, and the tax owed is rounded to them too.
  const bool small = g.TotalAssets < 1000000 && std::fabs(static_cast<double>(g.CapGains(p))) < 1000000;
  Writer w{small ? "* ##############,.00" : "* #################,"};
  Projection pr;
  Income(g, pr, p);
  Totals(g, pr, p, w.mask);
  w.Text("");
  w.Text("       MY PROJECTED ANNUAL CASH FLOW:  (In" + CurrencyWord(g, true) + ")");
  w.Frame();
  Income(g, w, pr, p);
  CashFlow(g, w, pr, p);
  Notes(g, w, pr, p);
  Show(g, w, p);
}

}  // namespace tess
