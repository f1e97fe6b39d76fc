// The economic consequences of the year's scenario, by its effect code.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>

#include "core/industry_codes.h"
#include "engine/tick/new_year.h"
#include "market/stock_price.h"
#include "reports/history.h"
#include "trading/gold.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {

// Applies the shock of one yearly scenario to the shared GameState. NewYearEffect finds the
// handler for a code in a table, and the handler overwrites or scales rates, oil, metals, industry
// targets and the economy factor in place. Several handlers derive one value from another they
// have just changed, or are about to change, so the order of their lines matters. In the yearly
// turn they run after the ordinary industry targets are set and before the clamp, the market-level
// adjustment and the price pass, which therefore work on their results.
double Rnd(GameState& g) { return g.rng.Rnd(); }

using formula::Scale;
// The cells are floats while the formulas work in double, so the narrowing is done here
// explicitly.
void Set(float& cell, double value) { cell = static_cast<float>(value); }
using formula::ScaleDemand;
void SetTarget(GameState& g, int32_t i, double value) { g.TARG(i) = ToInt16(value); }
// Changes the long-term estimate, which later years' targets start from, and not this year's
// target.
void AddGrowth(GameState& g, int32_t i, double delta) { g.IDGRO(i) = ToInt16(g.IDGRO(i) + delta); }
// Multiplies the level, so a factor above 1 raises it, as the 1.1 of Code59 does.
void LowerMarket(GameState& g, double factor) { Scale(g.MarketLevel, factor); }

// An oil crisis's level sets the floor of the oil price.
void Code1(GameState& g) {
  Set(g.FedRate, 7 + 3.3 * Rnd(g));
  // At a crisis level of 2, a target below 3.4 becomes 3.45 and a price below 3.3 becomes 3.3.
  // Higher values are left alone.
  if (g.OilTarget < g.OilCrisisLevel + 1.4) Set(g.OilTarget, g.OilCrisisLevel + 1.45);
  if (g.OilPrice < g.OilCrisisLevel + 1.3) Set(g.OilPrice, g.OilCrisisLevel + 1.3);
}

// Bond-market slump: rates up, and every second company re-priced, damped.
void Code5(GameState& g) {
  // Must come before the prime target is changed, since the second case builds on the old one: 6
  // gives 11.
  Set(g.FedRate, g.MonetaryState > 0 ? 9.5 + 11 * Rnd(g) : g.PrimeTarget + 5.0);
  if (g.PrimeTarget < 8.5) {
    g.PrimeTarget = 8.6f;
  } else {
    Set(g.PrimeTarget, g.PrimeTarget + 2 + 2 * Rnd(g));
  }
  // The next new year waits for this counter to pass 22, so starting below the usual 0 makes the
  // regime last longer.
  g.PhaseCount = -5;
  g.EconFactor = g.EconFactor > 0.8 ? 0.7 : g.EconFactor * 0.92;
  // Starting at 11 or 12 with a step of 2 picks either the odd or the even company numbers.
  const int32_t first = 2 * Rnd(g) > 1 ? 12 : 11;
  for (int32_t n = first; n <= 1598; n += 2) {
    if (g.ST(n) != 1) continue;
    g.PriceMode = 2;
    StockPrice(g, n);
  }
}

void Code6(GameState& g) {  // peace pact
  if (g.OilPrice > 1.5) Scale(g.OilPrice, 0.73);
  // Uses the price after the cut above: 2.0 falls to 1.46, and the target becomes about 0.95, or
  // about 2.12 for one seed in five.
  if (g.OilPrice > 0.6) Set(g.OilTarget, (g.Seed % 5 == 2 ? 1.45 : 0.65) * g.OilPrice);
  ScaleDemand(g, 14, 0.75);
  SetTarget(g, 14, -15 + 4 * Rnd(g));
  // Reads the target just set, so -14 gives a growth of -7.
  g.IndGrowth(14) = ToInt16(0.5 * g.TARG(14));
  g.EconFactor = 1.3;
}

void Code10(GameState& g) {  // space mining
  for (int32_t i : {9, 14, 50})
    if (g.TARG(i) < 30) SetTarget(g, i, 25 + 10 * Rnd(g));
  g.IDGRO(9) = ToInt16(15 + 3 * Rnd(g));
  g.IDGRO(14) = ToInt16(10 + 12 * Rnd(g));
  g.IDGRO(50) = ToInt16(12 + 5 * Rnd(g));
  ScaleDemand(g, 9, 1.3);
  ScaleDemand(g, 14, 1.25);
  ScaleDemand(g, 50, 1.35);
  g.OilTarget = 0.6f;
  Scale(g.OilPrice, 0.92);
}

void Code11(GameState& g) {  // trade deficit
  if (g.GDPRate < 3) Set(g.GDPRate, g.GDPRate + 1 + Rnd(g));
  // Tests the rate after the rise above: 2.5 may become 4.2, which then sets the target to 3.6.
  if (g.GDPRate > 4) g.GDPTarget = 3.6f;
  Set(g.FedRate, 4.5 + Rnd(g));
}

// Stock-market crash: every company loses 30 % at once; funds are
// revalued from their holdings.
void CodeCrash(GameState& g) {
  g.EconFactor = 0.67;
  // The market level later moves toward the 0.67 set above: from 1.0 it drops to 0.9 here and ends
  // the yearly turn at about 0.83.
  LowerMarket(g, 0.9);
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1) continue;
    if (g.IndNum(n) == kFundIndustry) {
      g.PriceMode = 1;
      StockPrice(g, n);
    } else {
      // The yearly price pass still follows, so the price moves once more on top of this cut.
      g.MktValue(n) *= 0.7;
      ChartsInsert(g, n);
    }
  }
}

void Code20(GameState& g) {  // start of the biotech boom
  g.PhaseCount = -7;
  SetTarget(g, 4, 20 + 10 * Rnd(g));
  AddGrowth(g, 4, 6 + 9 * Rnd(g));
  g.TARG(15) = 40;
  ScaleDemand(g, 15, 1.15);
  g.TARG(21) = 28;
  AddGrowth(g, 21, 4 + 9 * Rnd(g));
}

void Code22(GameState& g) {  // a senator warns of depression
  const int32_t s = g.Seed % 3;
  // The seed decides whether the warning comes true: remainder 1 gives a deep slump, 0 a milder
  // one and 2 slight growth.
  g.GDPTarget = s == 1 ? -9.4f : s == 2 ? 1.1f : -4.8f;
  g.EconFactor = 0.7;
  LowerMarket(g, 0.9);
  g.PhaseCount = -7;
  g.FedRate = 7;
}

void Code25(GameState& g) {  // war
  if (g.TARG(14) < 30) SetTarget(g, 14, 25 + 10 * Rnd(g));
  g.IndGrowth(14) = ToInt16(0.7 * g.TARG(14));
  ScaleDemand(g, 14, 1.3);
  if (g.OilPrice < 1.2) g.OilPrice = 1.3f;
  Set(g.OilTarget, 1.5 + 0.7 * Rnd(g));
  if (g.CommodCarry(1) < 100) g.CommodCarry(1) = 160;
  // Takes off 0.2 but ends no lower than 0.7, so a factor already at 0.63 is raised to 0.7.
  g.EconFactor = std::max(g.EconFactor - 0.2, 0.7);
  LowerMarket(g, 0.9);
}

void Code26(GameState& g) {  // war in the oil region
  ScaleDemand(g, 7, 1.2);
  ScaleDemand(g, 8, 1.25);
  SetTarget(g, 7, 45 + 10 * Rnd(g));
  SetTarget(g, 8, 45 + 10 * Rnd(g));
  Scale(g.OilPrice, 1.5 + 0.3 * Rnd(g));
  // Works from the raised price. For one seed in five the target is half of it, so 1.6 heads back
  // to 0.8; otherwise it is 2 to 2.5.
  Set(g.OilTarget, g.Seed % 5 == 1 ? 0.5 * g.OilPrice : 2 + 0.5 * Rnd(g));
  g.PhaseCount = -5;
  for (int32_t i : {3, 11, 16, 18, 23, 25, 52, 67, 68}) {
    ScaleDemand(g, i, 0.9);
    SetTarget(g, i, -19 + 8 * Rnd(g));
    // Current growth drops by 7 points from wherever it stands, while the target above is replaced
    // outright.
    g.IndGrowth(i) = ToInt16(g.IndGrowth(i) - 7);
  }
  g.EconFactor = 0.85;
  LowerMarket(g, 0.9);
}

void Code27(GameState& g) {  // trade tariffs
  // Acts only on growth above 3 %; otherwise the scenario has no economic effect.
  if (g.GDPRate <= 3) return;
  Set(g.GDPTarget, 2.5 + 0.4 * Rnd(g));
  Set(g.GDPRate, g.GDPRate - 1.0);
}

void Code31(GameState& g) {  // a default blamed on low oil prices
  g.PhaseCount = -6;
  // Must read the oil price before it is overwritten below: under 0.9 the rate is 10.3 to 13.3,
  // otherwise 7.6 to 8.6.
  Set(g.FedRate, g.OilPrice < 0.9 ? 10.3 + 3 * Rnd(g) : 7.6 + Rnd(g));
  Set(g.OilTarget, g.OilCrisisLevel + 0.73);
  // Assigned whatever the old price was, unlike the floor in Code1. At a crisis level of 0 the
  // price becomes 0.8.
  Set(g.OilPrice, g.OilCrisisLevel + 0.8);
  g.EconFactor = 0.85;
  LowerMarket(g, 0.9);
}

void Code46(GameState& g) {  // protests against imports
  if (g.GDPRate >= 1.7) return;
  Set(g.GDPTarget, 1.8 + 0.5 * Rnd(g));
  Set(g.GDPRate, g.GDPRate + 1.0);
}

void Code56(GameState& g) {  // deflation
  if (g.PrimeTarget > 7) Set(g.PrimeTarget, g.PrimeTarget - 1.7);
  g.PhaseCount = -6;
  Set(g.FedRate, 3.75 + 1.5 * Rnd(g));
  if (g.HousingStarts < 1250) g.HousingStarts = ToInt32(1300 + 250 * Rnd(g));
  ScaleDemand(g, 50, 0.8);
  ScaleDemand(g, 15, 0.9);
  SetTarget(g, 50, -25 + 15 * Rnd(g));
  SetTarget(g, 15, -15 + 8 * Rnd(g));
  // A factor of 1.0 becomes 0.8, and nothing below 0.65 is stored.
  g.EconFactor = std::max(g.EconFactor * 0.8, 0.65);
  LowerMarket(g, 0.9);
  // Code5 and Code88 test this state for being above zero, so it also shapes later scenarios.
  g.MonetaryState = 2;
  Scale(g.WheatTarget, 0.79);
  Scale(g.CornTarget, 0.7);
  Scale(g.WheatPrice, 0.9);
  Scale(g.CornPrice, 0.89);
}

void Code59(GameState& g) {  // cold fusion
  SetTarget(g, 7, -25 + 10 * Rnd(g));
  SetTarget(g, 8, -25 + 10 * Rnd(g));
  // The estimate lands between -10 and -18. The clamp then starts its climb back, one point a
  // year.
  g.IDGRO(7) = ToInt16(-10 - 8 * Rnd(g));
  g.IDGRO(8) = ToInt16(-10 - 10 * Rnd(g));
  ScaleDemand(g, 7, 0.9);
  ScaleDemand(g, 8, 0.85);
  AddGrowth(g, 11, 5);
  ScaleDemand(g, 3, 1.2);
  for (int32_t i : {11, 16, 23, 25, 67, 68}) ScaleDemand(g, i, 1.25);
  g.EconFactor = 1.35;
  LowerMarket(g, 1.1);
}

// The oil cartel in disarray (62 with a sharper fall of a dear price).
void CodeCartel(GameState& g, int32_t code) {
  Set(g.OilTarget, 0.15 + 0.25 * Rnd(g));
  g.CommodCarry(1) = -25;
  // At a price of 1.0, code 62 leaves 0.7 to 0.8 and code 61 leaves 0.88. The sharper cut needs a
  // price above 0.74.
  Scale(g.OilPrice, code == 62 && g.OilPrice > 0.74 ? 0.7 + 0.1 * Rnd(g) : 0.88);
  ScaleDemand(g, 7, 0.85);
  ScaleDemand(g, 8, 0.9);
  g.TARG(7) = -10;
  g.TARG(8) = -12;
  g.TARG(50) = -5;
  g.PhaseCount = -3;
  const std::pair<int32_t, int32_t> gains[] = {{3, 7},   {11, 6}, {16, 10}, {18, 1},
                                               {23, 10}, {25, 12}, {67, 8}, {68, 6}};
  // These are points added to the targets the ordinary pass has just set, not new targets.
  for (const auto& [i, gain] : gains) g.TARG(i) = ToInt16(g.TARG(i) + gain);
}

void Code63(GameState& g) {  // major tax cuts
  // The cap holds the gain down near the top: 1.2 becomes 1.35, not 1.45.
  g.EconFactor = std::min(g.EconFactor + 0.25, 1.35);
  LowerMarket(g, 1.07);
  if (g.GDPTarget < 6) Set(g.GDPTarget, 4.5 + 2 * Rnd(g));
}

void Code68(GameState& g) {  // tax increase
  g.EconFactor = 0.8 + 0.15 * Rnd(g);
  LowerMarket(g, 0.95);
  Set(g.FedRate, 5 + 3 * Rnd(g));
  if (g.GDPTarget > 3) {
    Set(g.GDPTarget, 0.5 + Rnd(g));
  } else if (g.GDPTarget > -12) {
    // A target of 3 or less loses one point, but once at -12 or lower it is left alone.
    Set(g.GDPTarget, g.GDPTarget - 1.0);
  }
}

void Code70(GameState& g) {  // European crisis
  ScaleDemand(g, 67, 0.9);
  // The clamp later in the turn adds 3 to targets below -5, so this one ends at -19.
  g.TARG(67) = -22;
}

void Code71(GameState& g) {  // trade pact
  g.EconFactor = 1.3;
  LowerMarket(g, 1.12);
  Set(g.FedRate, 5 + 0.7 * Rnd(g));
  g.PhaseCount = -5;
}

void Code75(GameState& g) {  // housing boom
  for (int32_t i : {5, 6}) {
    if (g.TARG(i) < 22) SetTarget(g, i, 20 + 10 * Rnd(g));
    // Follows the target whether or not it was redrawn: 30 gives a growth of 21.
    g.IndGrowth(i) = ToInt16(0.7 * g.TARG(i));
    AddGrowth(g, i, 5);
  }
}

void Code76(GameState& g) {  // biotech disaster
  g.IndGrowth(4) = ToInt16(-25 + 9 * Rnd(g));
  g.IDGRO(4) = ToInt16(3 * Rnd(g) - 5);
  g.IndGrowth(21) = ToInt16(-10 * Rnd(g));
  g.IDGRO(21) = -3;
  g.PhaseCount = -10;
}

void Code77(GameState& g) {  // capital-gains tax, global trade war
  if (g.GDPRate < 1) Set(g.GDPRate, g.GDPRate + 1.0);
  if (g.GDPTarget > -1.2) g.GDPTarget = -1.5f;
  if (g.OilTarget > 0.5) g.OilTarget = 0.4f;
  g.EconFactor = 0.8;
  LowerMarket(g, 0.95);
}

void Code78(GameState& g) {  // recession fears
  // A factor of 1.0 falls to 0.8, while one at 0.9 or below is already low enough and stays.
  if (g.EconFactor > 0.9) g.EconFactor *= 0.8;
  LowerMarket(g, 0.95);
}

void Code80(GameState& g) {  // inflation
  if (g.PrimeTarget < 9) Scale(g.PrimeTarget, 1.2);
  Set(g.FedRate, 13 + 3 * Rnd(g));
  g.PhaseCount = -6;
  if (g.HousingStarts > 750) g.HousingStarts = ToInt32(300 + 250 * Rnd(g));
  ScaleDemand(g, 50, 1.3);
  SetTarget(g, 50, 40 + 15 * Rnd(g));
  g.EconFactor = std::max(g.EconFactor * 0.7, 0.65);
  LowerMarket(g, 0.86);
  g.MonetaryState = 2;
}

void Code83(GameState& g) {  // robotics boom
  for (int32_t i : {10, 13, 24, 26, 35, 40}) {
    if (g.TARG(i) < 25) SetTarget(g, i, 24 + 10 * Rnd(g));
    AddGrowth(g, i, 3);
    ScaleDemand(g, i, 1.12);
  }
}

void Code87(GameState& g) {  // trade-war depression
  g.GDPTarget = -17;
  g.PhaseCount = -15;
  g.OilTarget = 0.35f;
  Set(g.FedRate, 3.6 - 0.8 * Rnd(g));
}

void Code88(GameState& g) {  // tsunami
  g.GDPTarget = -22;
  // With the monetary state above zero the shock comes through the interest rate, otherwise
  // through dear oil.
  if (g.MonetaryState > 0) {
    g.FedRate = 15;
  } else {
    g.OilTarget = 2.6f;
  }
  g.EconFactor = 0.43;
  LowerMarket(g, 0.5);
  g.PhaseCount = -13;
  for (int32_t i = 3; i <= 69; ++i) {
    if (i == 7 || i == 8 || i == 67 || i == 68) continue;
    // Nearly all industries lose 27 % of demand; 23 and 50 gain 12 %, and the four skipped above
    // keep theirs.
    ScaleDemand(g, i, i == 23 || i == 50 ? 1.12 : 0.73);
  }
}

void Code90(GameState& g) {  // peak-oil warning
  Set(g.OilTarget, 1.5 + 0.7 * Rnd(g));
  // A recent recession softens the fall to -4.8. One time in three the next test replaces either
  // figure with -2.
  g.GDPTarget = RecentRecession(g) == 1 ? -4.8f : -12.0f;
  if (3 * Rnd(g) < 1) {
    g.GDPTarget = -2;
    if (g.GDPRate > 0) Scale(g.GDPRate, 0.2);
  }
  if (GoldBasePrice(g) < 3100 || g.SilverPrice - 0.01 * g.GoldDrift < 33) {
    Scale(g.GoldPrice, 1.1);
    // The ceiling is 10 % above the price just raised: gold at 1000 goes to 1100, with ceiling and
    // target at 1210.
    Set(g.GoldCeiling, 1.1 * g.GoldPrice);
    g.GoldTarget = g.GoldCeiling;
  }
  if (g.CornPrice < 11) Set(g.CornTarget, 1.4 * g.CornPrice);
  if (g.OilPrice < 1.4) Set(g.OilTarget, 1.5 + Rnd(g));
  for (int32_t i = 3; i <= 69; ++i) {
    if (i == 7 || i == 8 || i == 50) continue;
    // Long-term estimates shrink by a quarter, 12 to 9, except for industry 31, which is fixed at
    // 5.
    g.IDGRO(i) = i == 31 ? int16_t{5} : ToInt16(g.IDGRO(i) * 0.75);
    g.BaseGrowth(i) = ToInt16(g.BaseGrowth(i) * 0.8);
  }
  g.FedRate = 4.8f;
}

void Code92(GameState& g) {  // tight money
  Set(g.FedRate, 14 + 7 * Rnd(g));
  if (g.PrimeTarget < 10) {
    // Replaces the draw above and must read the old prime target before the next line raises it: 8
    // gives a rate of 13.
    Set(g.FedRate, g.PrimeTarget + 5.0);
    Set(g.PrimeTarget, 9 + 3 * Rnd(g));
  }
  g.PhaseCount = -12;
  if (g.HousingStarts > 750) g.HousingStarts = ToInt32(300 + 250 * Rnd(g));
  ScaleDemand(g, 50, 1.25);
  SetTarget(g, 50, 40 + 15 * Rnd(g));
  g.MonetaryState = 2;
  Scale(g.GoldTarget, 1.5);
  Scale(g.GoldPrice, 1.21);
  Scale(g.SilverTarget, 1.55);
  Scale(g.SilverPrice, 1.24);
  for (int32_t c : {2, 3}) g.CommodCarry(c) = ToInt16(g.CommodCarry(c) + 150);
}

const std::map<int32_t, std::function<void(GameState&)>>& Effects() {
  // Built on the first call and kept. Codes 61 and 62 need lambdas because CodeCartel also takes
  // the code, while 19 and 21 share one handler.
  static const std::map<int32_t, std::function<void(GameState&)>> effects = {
      {1, Code1},   {5, Code5},   {6, Code6},   {10, Code10}, {11, Code11},
      {19, CodeCrash}, {20, Code20}, {21, CodeCrash}, {22, Code22}, {25, Code25},
      {26, Code26}, {27, Code27}, {31, Code31}, {46, Code46}, {56, Code56},
      {59, Code59}, {61, [](GameState& g) { CodeCartel(g, 61); }},
      {62, [](GameState& g) { CodeCartel(g, 62); }},
      {63, Code63}, {68, Code68}, {70, Code70}, {71, Code71}, {75, Code75},
      {76, Code76}, {77, Code77}, {78, Code78}, {80, Code80}, {83, Code83},
      {87, Code87}, {88, Code88}, {90, Code90}, {92, Code92},
  };
  return effects;
}

}  // namespace

void NewYearEffect(GameState& g, int32_t code) {
  const auto& effects = Effects();
  if (const auto it = effects.find(code); it != effects.end()) it->second(g);
}

}  // namespace tess
