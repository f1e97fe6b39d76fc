// Corporate income tax of one corporation's period: the loss carryforward,
// the carryback inside a tax group and the consolidated return with a
// parent owning at least 80 %.
#include <algorithm>
#include <cmath>

#include "core/industry_codes.h"
#include "engine/finance/corporate_finance.h"
#include "market/control.h"
#include "market/holdings.h"
#include "text/single.h"

namespace tess {
namespace {

// The working figures of one return.
struct TaxReturn {
  int32_t N = 0;
  int32_t P = 0;       // consolidating parent, 0 when none
  double r = 0;        // rate
  double I = 0;        // taxable income still to settle
  double L = 0;        // carry balance
  double saved = 0;    // tax saved by the carryforward
  double D = 0;        // group benefit the parent could not absorb
  double X = 0;        // change of the parent's holding cost
  double T = 0;        // the company's own tax
};

void CarryForward(TaxReturn& t) {
  if (t.I <= 0 || t.L >= 0) return;
  if (-t.L <= t.I) {
    t.I += t.L;
    t.saved = t.r * -t.L;
    t.L = 0;
  } else {
    t.L += t.I;
    t.saved = t.r * t.I;
    t.I = 0;
  }
}

void GroupCarryBack(GameState& g, TaxReturn& t) {
  if (t.I >= 0 || t.L <= 0 || t.P <= 10) return;
  double refund;
  if (-t.I <= t.L) {
    refund = t.r * -t.I;
    t.L += t.I;
    t.I = 0;
  } else {
    refund = t.r * t.L;
    t.I += t.L;
    t.L = 0;
  }
  g.Cash(t.N) += refund;
}

void MoveCash(GameState& g, int32_t from, int32_t to, double amount) {
  g.Cash(from) -= amount;
  g.Cash(to) += amount;
}

void ConsolidatedIncome(GameState& g, TaxReturn& t) {
  const double A = t.r * t.I;
  g.TaxAccrued(t.P) += t.I;
  MoveCash(g, t.N, t.P, A);
  t.X = t.I - A;
  t.I = 0;
}

// Charges the benefit lost to the group to the company's ordinary and
// extraordinary equity income, in the shares the extraordinary item has in
// the loss.
void ChargeLostBenefit(GameState& g, const TaxReturn& t) {
  const double xord = static_cast<double>(g.XORD(t.N));
  if (xord >= 0) {
    g.EQN(t.N) -= t.D;
  } else if (t.I - xord >= 0) {
    g.EQX(t.N) -= t.D;
  } else {
    g.EQN(t.N) -= t.D * (t.I - xord) / t.I;
    g.EQX(t.N) -= t.D * xord / t.I;
  }
}

void ConsolidatedLoss(GameState& g, TaxReturn& t) {
  const double full = t.r * -t.I;
  double A = full;
  g.TaxAccrued(t.P) += t.I;
  const double room = std::max(50 * g.MktValue(t.P), g.TaxLossCarry(t.P));
  if (A > 50 * g.MktValue(t.P) && A > g.TaxLossCarry(t.P)) {
    A = room;
    t.D = full - A;
    ChargeLostBenefit(g, t);
  }
  MoveCash(g, t.P, t.N, A);
  t.X = t.I + A;
  t.I = 0;
}

void OwnTax(GameState& g, TaxReturn& t) {
  if (t.I <= 0 && t.L <= 0) t.T = 0;
  else if (t.I <= 0) t.T = std::max(t.r * t.I, -t.r * t.L);
  else if (t.L >= 0) t.T = t.r * t.I;
  else t.T = std::max(t.r * t.I + t.r * t.L, 0.0);
  t.L += t.I;
  if (g.Quarter == 4 && t.L > 0) t.L = 0;
  g.TaxLossCarry(t.N) = t.L;
  g.Cash(t.N) -= t.T;
}

void AddToParentCost(GameState& g, const TaxReturn& t) {
  if (t.P <= 10 || t.X == 0) return;
  const int32_t k = FindHoldingSlot(g, t.P, t.N);
  if (k > 0 && g.HoldCorp(k, t.P) == t.N) g.HoldCost(k, t.P) += t.X;
}

void Settle(GameState& g, int32_t N, double income) {
  TaxReturn t;
  t.N = N;
  t.I = income;
  t.r = 0.01_sgl * g.CorpTaxRate;
  CorpControl(g, N);
  if (g.IndNum(N) == kFundIndustry) return;
  t.P = g.TaxParent;
  t.L = g.TaxLossCarry(N);
  CarryForward(t);
  GroupCarryBack(g, t);
  if (t.P > 10 && t.I > 0) ConsolidatedIncome(g, t);
  else if (t.P > 10 && t.I < 0) ConsolidatedLoss(g, t);
  OwnTax(g, t);
  g.PassVal1 = t.saved;
  g.PassVal2 = t.T;
  g.PassVal3 = t.D > 10 ? t.D : 0;
  AddToParentCost(g, t);
}

}  // namespace

void CorpTaxCalc(GameState& g, int32_t N) {
  const double income = g.PassVal1;
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  if (N < 11) return;
  Trap(g, "CorpTaxCalc", [&] { Settle(g, N, income); }, {}, [&] { return N; });
}

}  // namespace tess
