// The interest-rate step and the banks' lending multiple: the prime target
// drifts with growth, policy and taxes toward the central bank's rate; the
// deposit, interbank and bond rates, the posted prime rate and housing
// starts follow from it.
#include <algorithm>
#include <cmath>

#include "core/entity_ranges.h"
#include "core/market_series.h"
#include "engine/news/events.h"
#include "engine/scenarios/story.h"
#include "market/bond_prices.h"
#include "reports/history_stats.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "trading/account_upkeep.h"
#include "trading/market_setup.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {


using formula::F;

// Random drift, the pull of growth, and the biases of policy and taxes.
void DriftPrime(GameState& g) {
  g.PrimeTarget = F(g.PrimeTarget * (0.98 + 0.04 * g.rng.Rnd()));
  const double growth = std::clamp(static_cast<double>(g.GDPRate), -1.0, 7.0);
  g.PrimeTarget = F(g.PrimeTarget + 0.01 * growth - 0.03);
  if (g.MonetaryState == 0) g.PrimeTarget -= 0.04f;
  if (g.MonetaryState == 2) g.PrimeTarget += 0.04f;
  if (g.CorpTaxRate > 42) g.PrimeTarget -= 0.02f;
  if (g.CorpTaxRate < 28) g.PrimeTarget += 0.02f;
}

void BoundRates(GameState& g) {
  if (g.FedRate > 30) g.FedRate = 23;
  if (g.FedRate > 24) g.FedRate = F(23 + 3 * g.rng.Rnd());
  if (g.FedRate < 2.5f) g.FedRate = 2.5f;
  if (g.PrimeTarget > 25) g.PrimeTarget = F(24 + 2 * g.rng.Rnd());
}

// A small step toward the policy rate, now and then the other way.
void StepTowardPolicy(GameState& g) {
  double step = std::clamp(0.1 * (g.FedRate - g.PrimeTarget), -0.05, 0.05);
  if (step <= 0 && g.MonetaryState == 0) g.PrimeTarget -= 0.03f;
  if (step > 0 && g.MonetaryState == 2) g.PrimeTarget += 0.03f;
  if (10 * g.rng.Rnd() < 1) step = -2 * step;
  g.PrimeTarget = F(g.PrimeTarget + step);
  if (g.PrimeTarget < 2.75f) g.PrimeTarget = F(2.5 + 0.25 * g.Quarter);
}

// The deposit rate as a share of the prime target; each band that applies
// overrides the one before.
double DepositRate(GameState& g) {
  const double p = g.PrimeTarget;
  double cd = p * (0.82 + 0.08 * g.rng.Rnd());
  if (p > 10) cd = p * 0.96;
  if (p > 12) cd = p * 1.087;
  if (p > 15) cd = p * 1.03;
  if (p > 17) cd = p * 0.985;
  if (p > 19.5) cd = p * 0.97;
  if (p > 22) cd = p * 0.94;
  if (p < 8) cd = p * 0.77;
  if (p < 7.2) cd = p * 0.66;
  if (p < 6.5) cd = p * 0.56;
  if (p > 2 && p < 5.5) cd = 0.48 * (p - 1);
  if (p > 2.5 && p < 5.2) cd = 0.41 * (p - 1.5);
  if (p > 2.75 && p < 4.9) cd = 0.33 * (p - 1.9);
  return cd + 0.2 * ((g.Year + g.Quarter) % 4);
}

// The banks' average return on net worth, each return capped to -5..30;
// false when no bank qualifies.
bool AverageBankReturn(GameState& g, double& average) {
  double sum = 0;
  int32_t count = 0;
  for (int32_t b = kFirstBank; b <= kLastBank; ++b) {
    if (g.ST(b) != 1 || g.LastNetWorth(b) <= 0 || g.PL1(b) == 0) continue;
    double r = 100 * g.PL1(b) / g.LastNetWorth(b);
    if (r > 50) r = 30;
    if (r < -19) r = -5;
    sum += r;
    ++count;
  }
  if (count == 0) return false;
  average = sum / count;
  return true;
}

// Profitable banks pay more for deposits, unprofitable ones less.
double BankAddOn(GameState& g, double cd) {
  double a = 0;
  if (!AverageBankReturn(g, a)) return 0;
  double add = 0;
  if (a < 10) add = -0.5;
  else if (a > 30) add = 1.25;
  else if (a > 27) add = 1.05;
  else if (a > 24) add = 0.9;
  else if (a > 22) add = 0.8;
  else if (a > 20) add = 0.7;
  else if (a > 18) add = 0.5;
  else if (a > 16) add = 0.3;
  if (cd < 3.8) add += 1.2;
  else if (cd < 5.1) add *= 1.3;
  return add;
}

void SetMoneyMarketRates(GameState& g) {
  double cd = DepositRate(g);
  cd += BankAddOn(g, cd);
  g.CDRate = F(cd);
  g.LIBOR = F((g.PrimeTarget + 110) / 100.0 * g.CDRate * 0.95);
  if (g.LIBOR > 0.95f * g.PrimeTarget) g.LIBOR = 0.93f * g.PrimeTarget;
}

void SetBondYields(GameState& g) {
  if (!g.LongBondDue.empty()) {
    TreasBondPrice(g);
    return;
  }
  g.LongBondYield = 0.96f * g.PrimeTarget;
  g.ShortBondYield = 0.95f * g.LongBondYield;
}

void PostPrime(GameState& g) {
  if (std::fabs(g.PrimeRate - g.PrimeTarget) > 0.365f)
    g.PrimeRate = F(text::RoundHalfEven(4.0 * g.PrimeTarget) / 4);
}

void SetHousing(GameState& g) {
  g.HousingStarts = ToInt32(0.01 * g.RateStep + 1000);
  g.HousingStarts = ToInt32(g.HousingStarts * (1 + 0.1 * (7.5 - g.PrimeTarget)));
  if (g.HousingStarts < 300) g.HousingStarts = ToInt32(250 + 50 * g.rng.Rnd());
}

void RateChangesBody(GameState& g) {
  AutoSweepCash(g);
  UpdateCrypto(g);
  DriftPrime(g);
  BoundRates(g);
  StepTowardPolicy(g);
  SetMoneyMarketRates(g);
  SetBondYields(g);
  PostPrime(g);
  SetHousing(g);
}

// The banks' change of heart, when the long-bond yield bears it out.
void CreditHeadline(GameState& g, double before) {
  int32_t x = PctChange(g, kLongBondSeries, 6);
  if (std::abs(x) < 10) x = 0;
  const int32_t t = TrendRun(g, kLongBondSeries);
  std::string text;
  if (g.CreditMultiple < before && x > 0 && t > 2)
    text = "As rates rise, banks tighten lines of credit for corporations";
  if (g.CreditMultiple > before && x < 0 && t < 0)
    text = "Banks grow more aggressive in lending, increasing loan limits";
  if (text.empty()) return;
  g.Headline = text;
  if (3 * g.rng.Rnd() > 2) ShowMesg(g, text);
}

}  // namespace

void RateChanges(GameState& g) {
  if (g.COCNT % 35 != 0 && g.LIBOR > 0) return;
  Trap(
      g, "RateChanges", [&] { RateChangesBody(g); },
      [&] { return "  Prime Rate = " + text::Str(g.PrimeTarget); });
}

void CreditLimits(GameState& g) {
  Trap(g, "CreditLimits", [&] {
    const double before = g.CreditMultiple;
    const double prime = g.PrimeRate;
    double b = 0;
    if (prime > 6.5) b = -std::min(0.7 * (prime - 5.5), 5.0);
    else if (prime < 4.75) b = std::min(1.7 * (5.5 - prime), 5.0);
    g.CreditMultiple = text::RoundHalfEven(25 + b) / 10;
    if (g.Difficulty < 3) g.CreditMultiple -= 1;
    if (before > 0) CreditHeadline(g, before);
  });
}

}  // namespace tess
