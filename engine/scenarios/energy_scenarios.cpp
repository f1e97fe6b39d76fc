// New-year scenarios of the energy and farm markets: the oil cartel falling
// apart, the warning, start, famine and end of the peak-oil crisis, a crop
// fungus, wheat shortages and gluts and the ethanol swing of corn. They set
// commodity prices, targets, floors, ceilings and carries directly.
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "engine/news/event_draw.h"
#include "engine/news/news.h"
#include "engine/scenarios/scenario_blocks.h"
#include "market/projected_earnings.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {

// The industry whose crops a fungus can destroy, the one whose demand
// follows the grain price and the one whose demand moves against it.
constexpr int32_t kCropIndustry = 4;
constexpr int32_t kGrainUp = 15;
constexpr int32_t kGrainDown = 28;
constexpr int32_t kWheat = 4;  // commodity numbers of the carry table
constexpr int32_t kCorn = 5;

using formula::Scale;
void Set(float& cell, double value) { cell = static_cast<float>(value); }
using formula::ScaleDemand;

// What follows a grain shock: trend targets as multiples of the new prices,
// the limit of the price band on the side the shock moved to (the ceiling
// after a rise, the floor after a fall), the futures carries and the demand
// of the industries that move with and against grain.
struct GrainShock {
  double wheat_target, corn_target;
  float wheat_limit, corn_limit;
  int16_t wheat_carry, corn_carry;
  double demand_up, demand_down;
};

void AfterShock(GameState& g, const GrainShock& k) {
  Set(g.WheatTarget, k.wheat_target * g.WheatPrice);
  Set(g.CornTarget, k.corn_target * g.CornPrice);
  const bool rise = k.wheat_carry > 0;
  (rise ? g.WheatCeiling : g.WheatFloor) = k.wheat_limit;
  (rise ? g.CornCeiling : g.CornFloor) = k.corn_limit;
  g.CommodCarry(kWheat) = k.wheat_carry;
  g.CommodCarry(kCorn) = k.corn_carry;
  ScaleDemand(g, kGrainUp, k.demand_up);
  ScaleDemand(g, kGrainDown, k.demand_down);
}
// A grain price as the news item writes it.
std::string PriceText(double price) { return text::Trim(text::Using("##.00", price)); }

// ---- The oil cartel ----

void Opec(GameState& g, ScenarioRun& s) {
  if (g.OilCrisis != 0) {
    g.ScenState(81) = g.ScenState(82) = 9;
    return;
  }
  if (g.ScenState(s.n) == 9 && g.OilPrice < 1.1) return PutBack(g, s);
  if (s.n == 82 && g.ScenState(81) == 0) {  // the cheating comes before the disarray
    g.ScenState(81) = 5;
    g.ScenState(82) = 0;
    s.n = 81;
  }
  s.line_count = -1;
  if (s.n == 81) {
    s.code = 61;
    g.Headline = "OPEC MEMBERS ALL CHEATING ON PRODUCTION QUOTAS!";
    return;
  }
  s.code = 62;
  g.Headline = "OIL PRICES PLUNGE, AS OPEC FALLS INTO DISARRAY.";
  FutureText(g, 101, "");
}

// ---- The peak-oil crisis ----

void PeakOilWarning(GameState& g, ScenarioRun& s) {
  if (g.Year < g.StartYear + 15 || g.OilCrisis > 0 || g.GDPRate > 1.8) return PutBack(g, s);
  s.line_count = -1;
  s.code = 90;
  g.PhaseCount = -10;
  FutureText(g, 102, "");
  if (g.OilCrisis == -1 && g.OilCrisisLevel > 0 && g.OilCrisisLevel < 2.9) g.OilCrisisLevel = 2.9f;
}

// A running bubble jumps to its turning point.
void BubbleToTurn(GameState& g) {
  if (g.ScenarioState >= 201 && g.ScenarioState <= 207) g.ScenarioState = 207;
  if (g.ScenarioState >= 101 && g.ScenarioState <= 107) g.ScenarioState = 107;
}

void PeakOilBegins(GameState& g, ScenarioRun& s) {
  const bool in_years = g.Year >= g.StartYear + 5 && g.Year <= g.StartYear + 28;
  if (!in_years || g.PANDEMIC != 0 || g.SubprimeStage != 0 || g.OilCrisis != 0) return PutBack(g, s);
  s.line_count = -1;
  s.code = 91;
  FutureText(g, 122, "");
  g.OilCrisis = 1;
  g.OilCrisisLevel = 2;
  if (5 * Rnd(g) < 3) {  // only a scare: prices jump, the crisis does not come
    g.OilCrisis = -1;
    Set(g.OilCrisisLevel, 1.1 + 0.7 * Rnd(g));
    Set(g.OilPrice, g.OilPrice + 0.3 + 0.2 * Rnd(g));
  }
  BubbleToTurn(g);
}

// False while no crisis ever ran (put back) or after it ended.
bool CrisisRuns(GameState& g, ScenarioRun& s) {
  if (g.OilCrisis == 0) PutBack(g, s);
  return g.OilCrisis > 0;
}

void Famine(GameState& g, ScenarioRun& s) {
  if (!CrisisRuns(g, s)) return;
  s.line_count = -1;
  s.code = 91;
  g.Headline = "FAMINE AND SOCIAL BREAKDOWN GROW WORSE AS OIL CRISIS DEEPENS";
  FutureText(g, 123, "");
}

void CutGrowth(GameState& g, int32_t i, double demand) {
  ScaleDemand(g, i, demand);
  g.IDGRO(i) = ToInt16(0.7 * g.IDGRO(i));
}

void CrisisEnds(GameState& g, ScenarioRun& s) {
  if (!CrisisRuns(g, s)) return;
  s.line_count = -1;
  g.OilCrisis = -1;
  g.WarState = 0;
  if (Rnd(g) < 0.5) {
    Scale(g.OilCrisisLevel, 0.4 + 0.2 * Rnd(g));
    Scale(g.OilPrice, 0.5 + 0.3 * Rnd(g));
  }
  for (int32_t i = 3; i <= 69; ++i) {
    if (i == 7 || i == 8) {
      CutGrowth(g, i, 0.8);
    } else if (i == 50 || i == 62) {
      CutGrowth(g, i, 0.85);
    } else {
      ScaleDemand(g, i, 1.2);
      g.IDGRO(i) = ToInt16(g.IDGRO(i) + 0.35 * std::abs(g.IDGRO(i)));
    }
  }
  FutureText(g, 124, "");
}

// ---- Crops ----

void CropFungus(GameState& g, ScenarioRun& s) {
  const int32_t c = 144 + static_cast<int32_t>(40 * Rnd(g));
  const double loss = text::RoundHalfEven(0.6 * g.WorkingCapital(c));
  if (g.ST(c) != 1 || g.IndNum(c) != kCropIndustry || loss < g.ExchRate * 10) return PutBack(g, s);
  g.Cash(c) -= loss;
  g.XORD(c) -= ToInt64(loss);
  EquityEarnings(g, c);
  g.PassVal1 = loss;
  g.PassVal2 = c;
  FutureText(g, 103, g.Sym(c));
  g.Headline = g.Sym(c) + "'s 'super-fungus' out of control; damage is enormous.";
}

void WheatShortage(GameState& g) {
  if (g.WheatPrice < 4) {
    Set(g.WheatPrice, 5 + 3 * Rnd(g));
  } else {
    Scale(g.WheatPrice, 1.39);
  }
  Scale(g.CornPrice, 1.24);
  if (g.WheatPrice < 6) g.WheatPrice += 2;
  if (g.CornPrice < 6) g.CornPrice += 2;
  AfterShock(g, {1.3, 1.25, 16.5f, 14.9f, 200, 200, 1.1, 1});
  const bool ice_age = g.Year >= g.StartYear + 5 && g.Year <= g.StartYear + 10;
  if (ice_age) {
    FutureText(g, 132, PriceText(g.CornPrice));
    g.Headline = "FEAR OF FAMINE GROWS, AS SCIENTISTS WARN OF NEW ICE AGE!";
  } else {
    FutureText(g, 126, PriceText(g.WheatPrice));
    g.Headline = "WHEAT PRICE SOARS, AS DEADLY FUNGUS WIPES OUT CROPS!";
  }
}

void WheatGlut(GameState& g) {
  if (g.WheatPrice > 12.5) {
    Set(g.WheatPrice, 7 + 2 * Rnd(g));
  } else {
    Scale(g.WheatPrice, 0.62);
  }
  Scale(g.CornPrice, 0.73);
  AfterShock(g, {0.73 + 0.25 * Rnd(g), 0.8, 1.87f, 1.97f, -19, -16, 0.9, 1.07});
  FutureText(g, 127, PriceText(g.WheatPrice));
  g.Headline = "WHEAT PRICE PLUNGES, DUE TO BUMPER CROPS WORLDWIDE";
}

void Wheat(GameState& g, ScenarioRun& s) {
  if (g.WheatPrice >= 6.5f && g.WheatPrice <= 8.2f) return PutBack(g, s);
  s.line_count = -1;
  if (g.WheatPrice < 6.5f) return WheatShortage(g);
  WheatGlut(g);
}

void EthanolBoom(GameState& g) {
  Scale(g.CornPrice, 1.53);
  Scale(g.WheatPrice, 1.42);
  if (g.CornPrice < 4.5) {
    Set(g.CornPrice, 6 + 2.3 * Rnd(g));
  } else {
    Scale(g.CornPrice, 1.17);
  }
  AfterShock(g, {1.3, 1.33, 16.3f, 15.4f, 190, 175, 1.1, 0.9});
}

void EthanolBust(GameState& g) {
  Scale(g.CornPrice, 0.7);
  Scale(g.WheatPrice, 0.75);
  if (g.CornPrice > 9) Set(g.CornPrice, 3 + 3.5 * Rnd(g));
  AfterShock(g, {0.8, 0.7, 1.97f, 1.88f, -18, -20, 0.9, 1.1});
}

void Ethanol(GameState& g, ScenarioRun& s) {
  int32_t item;
  std::string words;
  if (g.OilPrice > 1.15f && g.CornPrice < 6) {
    EthanolBoom(g);
    item = 128;
    words = "GOES OUT OF SIGHT, AS ETHANOL USE GROWS";
  } else if (g.OilPrice < 0.8f && g.CornPrice > 6.5f) {
    EthanolBust(g);
    item = 129;
    words = "CRATERS, AS DEMAND FOR ETHANOL DRIES UP";
  } else {
    return PutBack(g, s);
  }
  s.line_count = -1;
  FutureText(g, item, PriceText(g.CornPrice));
  g.Headline = "PRICE OF CORN " + words;
}

}  // namespace

bool EnergyScenarios(GameState& g, ScenarioRun& s) {
  switch (s.n) {
    case 81:
    case 82:
      Opec(g, s);
      break;
    case 83:
      PeakOilWarning(g, s);
      break;
    case 84:
      CropFungus(g, s);
      break;
    case 95:
      PeakOilBegins(g, s);
      break;
    case 96:
      Famine(g, s);
      break;
    case 97:
      CrisisEnds(g, s);
      break;
    case 99:
      Wheat(g, s);
      break;
    case 100:
      Ethanol(g, s);
      break;
    default:
      return false;
  }
  return true;
}

}  // namespace tess
