// The working figures of one corporation's three-month cash-flow projection
// and the stages that CashFlowProj runs in turn, shared by its two source
// files. Every amount is rounded by the report's mask as it is computed, so
// sums, comparisons and the status all work with the figures shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game_state.h"
#include "text/mask.h"

namespace tess::cashflow {

// The report lines; they are kept only when the report is to be shown.
class Report {
 public:
  Report(bool shown, bool whole_units);

  // The amount rounded as the report shows it. Inline: every figure of
  // every projection passes through it.
  double Round(double v) const { return text::RoundUsing(v, whole_units_ ? 0 : 2); }
  // A label with its amount.
  void Line(std::string_view label, double v);
  // A line that only an amount other than 0 earns.
  void Item(std::string_view label, double v) {
    if (v != 0) Line(label, v);
  }
  void Text(std::string_view text);
  void Blank() { Text(""); }
  void Single();
  void Double();
  // Replaces the line written last.
  void ReplaceLast(std::string_view label, double v);
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Shown() const { return shown_; }

 private:
  bool shown_;
  bool whole_units_;
  const char* mask_;
  std::vector<std::string> lines_;
};

struct Figures {
  // Operating result: underwriting result, subprime interest, insurance
  // reserve change, profit rate and spending rate, net profit, tax credits,
  // planned capital spending and the working-capital release.
  double UW = 0, SI = 0, R = 0, r = 0, s = 0, NP = 0, T = 0, G = 0, WC = 0;
  // Income items: subsidiaries' income with the tax reimbursed to (N) and by
  // (M) them, adviser fees, interest on cash, on government and corporate
  // bonds, the amortisation (A; Ad as a discount, Ap as a premium), bonds
  // maturing, dividends and their deduction, swaps, extraordinary items.
  double S = 0, N = 0, M = 0, F = 0, C = 0, GovInt = 0, CorpInt = 0;
  double A = 0, Ad = 0, Ap = 0, B = 0, Gross = 0, D1 = 0, Sw = 0, X = 0, TI = 0;
  // Expenses: bank-loan and bond interest, goodwill, the fund fee, storage.
  double Li = 0, Bi = 0, Gw = 0, Ef = 0, Sc = 0, TE = 0, NI = 0;
  // Tax: tentative, adjusted, the income left for carry-backs, the total.
  double Tt = 0, Tax = 0, N2 = 0, Tx = 0, Af = 0;
  // Cash: dividends paid, non-tax adjustments, the flow before and after
  // debt repayments, the repayments, the cash now and in three months.
  double Dv = 0, Ta = 0, P3 = 0, Lp = 0, Bd = 0, P = 0, C0 = 0, E = 0;
  int32_t St = 0;
};

struct Projection {
  GameState& g;
  int32_t n;
  int32_t mode;
  int32_t u = 0;  // the quarter close's figure for mode 2
  Report rep;
  Figures f;

  bool Fund() const;
  double Round(double v) const { return rep.Round(v); }
};

// The income statement: heading, operating result, income items, expenses
// and tax, up to the after-tax flow.
void IncomeStatement(Projection& p);
// The cash side: adjustments, debt repayments, balance and status; mode 2's
// growth and dividend response; mode 0's footer and the report window.
void CashOutcome(Projection& p);

}  // namespace tess::cashflow
