// The monetary policy of the economic year: the year's settings number
// (from the scenario's effect code, or drawn) sets the growth, oil, policy
// rate, economy and commodity targets; noise and the tax rates shade them;
// and the central bank turns between easing, neutral and tightening.
#include <algorithm>

#include "engine/scenarios/scenarios.h"
#include "engine/tick/new_year.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {

constexpr int32_t kSettings = 100;
constexpr int32_t kMaxDraws = 200;
constexpr float kKeepOil = -1;  // the row leaves the oil target alone

using formula::F;

// The common columns of the settings rows: numbers lo..hi set the growth
// target, the oil target (at least `oil` when oil_floor), and the policy
// rate fed + fed_spread x RND.
struct SettingsRow {
  int32_t lo, hi;
  float gdp, oil;
  bool oil_floor;
  float fed, fed_spread;
};

constexpr SettingsRow kRows[] = {
    {1, 5, 4, 1.25f, false, 7, 2},        {6, 10, 4, 1.25f, false, 4.5f, 0},
    {11, 15, 4, 0.75f, false, 8.1f, 0},   {16, 20, 4, 0.75f, false, 6.5f, 0},
    {21, 25, 2, 1.2f, true, 7.5f, 2},     {26, 30, 2, 1.2f, true, 5.5f, 0},
    {31, 35, 2, 0.8f, false, 8, 0},       {36, 40, 2, 0.8f, false, 5.2f, 0},
    {41, 45, 3, 1.1f, false, 8.2f, 0},    {46, 50, 3.5f, 0.9f, false, 6.8f, 0},
    {51, 55, 2.8f, 1.65f, false, 9, 0},   {56, 60, 3.2f, 0.5f, false, 4.5f, 0},
    {61, 65, 5, 0.7f, false, 5.1f, 0},    {66, 70, 0.2f, 1.34f, false, 5.5f, 0},
    {71, 75, 6.5f, 1.05f, false, 3.6f, 0}, {76, 80, -0.5f, kKeepOil, false, 8.8f, 0},
    {81, 83, 8, 0.65f, false, 5.3f, 0},   {84, 86, 7.5f, 1.35f, false, 8, 0},
    {87, 89, 0, 0.4f, false, 3, 1},       {90, 92, 0, 1.7f, false, 10.3f, 0},
    {93, 100, 3, 1, false, 7.5f, 0},
};

const SettingsRow* RowOf(int32_t n) {
  for (const SettingsRow& r : kRows)
    if (n >= r.lo && n <= r.hi) return &r;
  return nullptr;
}

// ---- Choosing the settings number ----

int32_t DrawSettings(GameState& g) {
  int32_t n = 0;
  for (int32_t k = 1; k <= kMaxDraws; ++k) {
    n = static_cast<int32_t>(g.rng.Range(1, kSettings));
    if (g.PolicyUsed(n) == 0) break;
  }
  g.PolicyUsed(n) = 1;
  return n;
}

// The settings number, or 0 when the year keeps last year's policy.
int32_t ChooseSettings(GameState& g, int32_t arg) {
  if (arg > 0) {
    if (arg <= kSettings) g.PolicyUsed(arg) = 1;
    return arg;
  }
  if (g.FedPolicy > 0 && 3 * g.rng.Rnd() < 1) return 0;
  return DrawSettings(g);
}

// ---- The row's settings ----

// The growth target of a depression year: milder after a recent recession.
float DepressionGdp(GameState& g, int32_t n) {
  if (RecentRecession(g) != 1) return n <= 89 ? -13.0f : -10.0f;
  if (g.GDPTarget <= 0.5f) return n <= 89 ? -2.0f : -1.0f;
  return -5;
}

void ScaleMetals(GameState& g, double gold, double silver) {
  g.GoldTarget = F(g.GoldTarget * gold);
  g.SilverTarget = F(g.SilverTarget * silver);
}

void SetEconomy(GameState& g, double econ, double market) {
  g.EconFactor = econ;
  g.MarketLevel = F(g.MarketLevel * market);
}

// The "other" column of the row of n.
void RowExtras(GameState& g, int32_t n) {
  if (n <= 5) g.GoldTarget = F(g.GoldTarget * 1.05);
  else if (n <= 10) g.SilverTarget = F(g.SilverTarget * 1.06);
  else if (n <= 15) {
    ScaleMetals(g, 0.95, 0.94);
    g.WheatTarget = F(g.WheatTarget * 1.2);
    g.CornTarget = F(0.8 * g.WheatTarget);
  } else if (n <= 20) g.GoldTarget += 50;
  else if (n <= 25) {
    if (g.GoldTarget > g.GoldDrift + 450) g.GoldTarget -= 40;
  } else if (n <= 35) return;
  else if (n <= 40) ScaleMetals(g, 0.85, 0.82);
  else if (n <= 50) g.EconFactor = 1;
  else if (n <= 55) {
    g.EconFactor = 1;
    ScaleMetals(g, 1, 1.14);
  } else if (n <= 60) {
    g.EconFactor = 1;
    ScaleMetals(g, 1, 0.89);
  } else if (n <= 65) SetEconomy(g, 1.15, 1.05);
  else if (n <= 70) SetEconomy(g, g.EconFactor * 0.9, 0.95);
  else if (n <= 75) SetEconomy(g, 1.25, 1.09);
  else if (n <= 80) SetEconomy(g, 0.8, 0.93);
  else if (n <= 83) {
    SetEconomy(g, 1.35, 1.15);
    ScaleMetals(g, 0.78, 1.1);
  } else if (n <= 86) {
    SetEconomy(g, 1.2, 1.08);
    ScaleMetals(g, 1.24, 1.16);
  } else if (n <= 89) {
    SetEconomy(g, 0.7, 0.94);
    ScaleMetals(g, 0.75, 0.76);
  } else if (n <= 92) SetEconomy(g, 0.65, 0.88);
  else g.EconFactor = 1;
}

void ApplyRow(GameState& g, int32_t n, bool set_rate) {
  const SettingsRow* row = RowOf(n);
  if (row == nullptr) return;
  g.GDPTarget = n >= 87 && n <= 92 ? DepressionGdp(g, n) : row->gdp;
  if (row->oil_floor) g.OilTarget = std::max(g.OilTarget, row->oil);
  else if (row->oil != kKeepOil) g.OilTarget = n == 8 ? 1.7f : row->oil;
  const bool always = n >= 87 && n <= 89;
  if (set_rate || always) {
    g.FedRate = F(row->fed + (row->fed_spread > 0 ? row->fed_spread * g.rng.Rnd() : 0));
    if (n == 58 && g.MonetaryState > 0) g.FedRate = 11.3f;
  }
  RowExtras(g, n);
}

// ---- Noise and taxes ----

void Noise(GameState& g) {
  g.GDPTarget = F(g.GDPTarget + g.rng.Rnd() - 0.5);
  g.OilTarget = F(std::max(g.OilTarget + 0.2 * g.rng.Rnd() - 0.1, 0.3));
  g.FedRate = F(g.FedRate + g.rng.Rnd() - 0.5);
  g.GoldTarget = F(g.GoldTarget + 50 * g.rng.Rnd() - 25);
  g.SilverTarget = F(g.SilverTarget + 6 * g.rng.Rnd() - 3);
  const double d = g.rng.Rnd() - 0.5;
  g.WheatTarget = F(g.WheatTarget + d);
  g.CornTarget = F(g.CornTarget + d);
}

void TaxRule(GameState& g) {
  if (g.CorpTaxRate < 24 + 4 * g.rng.Rnd() || g.IndivTaxRate < 15 + 5 * g.rng.Rnd())
    g.GDPTarget = F(g.GDPTarget + g.rng.Rnd());
  if (g.CorpTaxRate > 38 + 4 * g.rng.Rnd() || g.IndivTaxRate > 25 + 5 * g.rng.Rnd())
    g.GDPTarget = F(g.GDPTarget - g.rng.Rnd());
}

// ---- The policy turn ----

bool IsFed(const GameState& g) { return text::Instr(g.CentralBank, "Federal Reserve") > 0; }

// The policy rate stands above the market: the bank tightens.
void Tighten(GameState& g) {
  const std::string& b = g.CentralBank;
  if (g.MonetaryState == 0) {
    g.Headline = "The " + b + " has ended its stimulative monetary policy.";
    g.MonetaryState = 1;
    if (g.PrimeTarget + 2.2f < g.FedRate) {
      g.Headline = "The " + b + " has shifted to a tight money policy.";
      g.MonetaryState = 2;
    }
    if (IsFed(g) && g.GDPRate < 2.2f)
      g.Headline = "The Fed says it will begin 'tapering,' reducing its govt. bond purchases";
  } else if (g.MonetaryState == 1) {
    g.Headline = b + " moves to a more restrictive monetary policy.";
    g.MonetaryState = 2;
    g.FedRate = std::max(g.FedRate, g.PrimeTarget + 3);
  } else if (g.MonetaryState == 2) {
    g.Headline = b + " says it will adhere to strict monetary policy.";
  }
}

void EndTightMoney(GameState& g) {
  const std::string& b = g.CentralBank;
  g.Headline = "The " + b + " has ended its tight money policy.";
  g.MonetaryState = 1;
  g.FedRate -= 1;
  if (g.FedRate + 2.2f >= g.PrimeTarget) return;
  const std::string lead = b + " ends tight money policy, seeking to lower ";
  g.Headline = lead + "rates";
  if (g.Headline.size() < 68) g.Headline = lead + "interest rates";
  g.MonetaryState = 0;
  g.FedRate -= 1;
}

// The policy rate stands at or below the market: the bank eases.
void Ease(GameState& g) {
  const std::string& b = g.CentralBank;
  if (g.MonetaryState == 0) {
    g.Headline = "The " + b + " will continue to ease interest rates.";
    if (IsFed(g) && g.GDPRate < 2.2f && g.PrimeTarget < 6)
      g.Headline = "Fed says 'No tapering.' Will continue its massive govt. bond buying program";
    if (g.FedRate > g.PrimeTarget - 1.5f && g.FedRate > 5.2f) g.FedRate -= 1;
  } else if (g.MonetaryState == 1) {
    g.Headline = b + " moves from neutral to easing money policy.";
    g.MonetaryState = 0;
    if (g.FedRate > 6.6f) g.FedRate -= 2;
  } else if (g.MonetaryState == 2) {
    EndTightMoney(g);
  }
}

void NewYearSetsBody(GameState& g, int32_t arg) {
  const int32_t n = ChooseSettings(g, arg);
  if (n < 1) return;
  g.FedPolicy = n;
  const bool set_rate = arg > 0 || 5 * g.rng.Rnd() > 4;
  if (arg != 56) ApplyRow(g, n, set_rate);
  Noise(g);
  TaxRule(g);
  if (g.PrimeTarget < g.FedRate) Tighten(g);
  else Ease(g);
  if (!g.Headline.empty()) AddNews(g, 0, 0);
}

}  // namespace

void NewYearSets(GameState& g, int32_t code) {
  Trap(
      g, "NewYearSets", [&] { NewYearSetsBody(g, code); },
      [&] { return "  Year # " + text::Str(g.Year) + "  Quarter # " + text::Str(g.Quarter); });
}

}  // namespace tess
