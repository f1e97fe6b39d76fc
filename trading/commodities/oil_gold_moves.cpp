// The moves of crude oil and gold.
#include <algorithm>
#include <cstdint>

#include "core/market_series.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/moves.h"
#include "trading/commodities/price_rules.h"
#include "trading/gold.h"

namespace tess::commod {
namespace {

bool OilCheap(GameState& g) { return g.OilPrice < 0.6 + 0.15 * Fraction(g); }
bool OilDear(GameState& g) { return g.OilPrice > 1.5 + Fraction(g) && g.OilCrisis < 1; }
bool GoldCheap(GameState& g) { return g.GoldPrice < 650 + 450 * Fraction(g); }

constexpr CarryRule kOilCarry{1, kOilSeries, 30, 30, 20, -10, OilCheap, OilDear, 55, 8, 2, 130, 10, 2, 0, 20, 30};
constexpr CarryRule kGoldCarry{2, kGoldSeries, 30, 30, 20, 50, GoldCheap, nullptr, 0, 10, 2, 130, 6, 2, 20, 10, 20};

// Crude oil in dollars a barrel: the price p and the target t.
struct Oil {
  double p, t;
};

// A recession cheapens oil's target, a boom makes it dearer; a shocked
// market moves less (the single-screen edition ignores the shock).
void OilBusinessCycle(GameState& g, Oil& o) {
  if (g.OilCrisis != 0) return;
  const bool calm = g.OilMarketCrisis == 0 || g.SingleScreen == 1;
  if (o.t > 92 && g.GDPRate < -1.2) {
    o.t *= calm ? 0.9 : 0.95;
  } else if (o.t < 111 && g.GDPRate > 4.2) {
    o.t *= calm ? 1.1 : 1.05;
  }
}

// Floors of target and price.
void OilFloors(GameState& g, Oil& o) {
  if (g.SingleScreen == 1) {
    if (o.t < 15 + 10 * Fraction(g)) o.t = 15 + 5 * Fraction(g);
    if (o.p < 15) o.p = 13 + 6 * Fraction(g);
    return;
  }
  if (o.t < 10 + 10 * Fraction(g)) o.t = 10 + 10 * Fraction(g);
  if (o.p < 10) o.p = 10 + 6 * Fraction(g);
}

// The carry of a crisis: contango while it runs, backwardation once it has
// ended with crude still dear.
void OilCrisisCarry(GameState& g) {
  if (g.OilCrisis == 1) g.CommodCarry(1) = 195;
  if (g.OilCrisis == -1 && g.OilCrisisLevel > 0 && g.OilPrice > 1.6) g.CommodCarry(1) = -22;
}

}  // namespace

void MoveOil(GameState& g) {
  Oil o{100.0 * g.OilPrice, 100.0 * g.OilTarget};
  o.p = PriceStep(g, o.p, o.t, g.OilMarketCrisis, kOilStep);
  OilBusinessCycle(g, o);
  if (g.OilCrisis < 1 && o.t > 200 + 50 * Fraction(g)) {
    o.t *= 0.85;
    if (o.p > 210) o.p -= 17 * Fraction(g);
  }
  OilFloors(g, o);
  // The calm market's wobble may take a target just lifted to its floor
  // below it, but not below nothing.
  if (g.OilMarketCrisis == 0 && 4 * Fraction(g) < 1) o.t = std::max(o.t + 24 * Fraction(g) - 12, 0.0);
  if (g.SingleScreen == 1 && o.t < 15) o.t = 13 + 6 * Fraction(g);
  Put(g.OilPrice, o.p / 100);
  Put(g.OilTarget, o.t / 100);
  if (g.OilPrice < 0.15) Put(g.OilPrice, 0.13 + 0.06 * Fraction(g));
  CarryUpdate(g, kOilCarry, g.OilPrice, g.OilTarget);
  OilCrisisCarry(g);
}

namespace {

// A pandemic drives gold up to a high level; nothing else of gold moves.
void PandemicGold(GameState& g) {
  Put(g.GoldCeiling, g.GoldDrift + 5000.0);
  if (GoldBasePrice(g) < 3200 + 1800 * Fraction(g)) Put(g.GoldTarget, 3200 + 1800 * Fraction(g) + g.GoldDrift);
}

// Target and price inside the band, the floor lifted with the drift.
void GoldBand(GameState& g) {
  if (g.GoldTarget > g.GoldCeiling) Put(g.GoldTarget, 0.95 * g.GoldCeiling);
  if (g.GoldPrice > g.GoldCeiling) Put(g.GoldPrice, g.GoldPrice - 0.2 * (g.GoldPrice - g.GoldCeiling));
  if (g.GoldCrisis == 0 && g.GoldFloor < g.GoldDrift + 450.0)
    Put(g.GoldFloor, 400 + 400 * Fraction(g) + g.GoldDrift);
  if (g.GoldCeiling <= g.GoldFloor) Put(g.GoldCeiling, g.GoldFloor * 1.1);
  if (g.GoldFloor > g.GoldTarget) Put(g.GoldTarget, 1.1 * g.GoldFloor);
  if (g.GoldFloor > g.GoldPrice) Put(g.GoldPrice, g.GoldFloor + 11 * Fraction(g));
}

// A random move of the target, kept within the drift's range, and the band
// widened around it.
void GoldTargetMove(GameState& g) {
  if (10 * Fraction(g) < 1) Put(g.GoldTarget, g.GoldTarget + 800 * Fraction(g) - 400);
  if (g.GoldTarget < g.GoldDrift + 400.0) {
    Put(g.GoldTarget, g.GoldDrift + 400.0);
  } else if (g.GoldTarget > g.GoldDrift + 4200.0) {
    Put(g.GoldTarget, g.GoldDrift + 4200.0);
  }
  if (g.GoldCeiling < g.GoldTarget) Put(g.GoldCeiling, 1.1 * g.GoldTarget);
  if (g.GoldFloor > g.GoldTarget) Put(g.GoldFloor, 0.9 * g.GoldTarget);
}

// Dear money weighs on dear gold; cheap money lifts cheap gold, and a deep
// recession lifts its target.
void GoldAndRates(GameState& g) {
  const double fall_from = g.SingleScreen == 1 ? 1600 : 2100;
  if (GoldBasePrice(g) > fall_from + 400 * Fraction(g) && g.PrimeTarget < g.FedRate &&
      g.PrimeTarget > 6.2 && g.GDPRate > -1) {
    Put(g.GoldPrice, g.GoldPrice - 10.0);
  } else if (GoldBasePrice(g) < 1000 + 600 * Fraction(g) && g.FedRate < 3.5 && g.PrimeTarget < 3.9) {
    Put(g.GoldPrice, g.GoldPrice + 10.0);
    if (g.GDPRate < -5 && g.GoldTarget < g.GoldDrift + 2900.0) Put(g.GoldTarget, g.GoldTarget + 25.0);
  }
  if (g.GDPRate < -9 && GoldBasePrice(g) < 3500 + 500 * Fraction(g) && g.Year % 5 > 2)
    Put(g.GoldTarget, g.GoldTarget + 150.0);
}

// Very cheap gold creeps up, very dear gold creeps down.
void GoldExtremes(GameState& g) {
  if (GoldBasePrice(g) < 600 + 80 * Fraction(g)) {
    Put(g.GoldPrice, g.GoldPrice + 7.0);
    if (g.GoldPrice > g.GoldTarget) Put(g.GoldTarget, g.GoldTarget + 5.0);
  } else if (GoldBasePrice(g) > 1760 + 540 * Fraction(g)) {
    Put(g.GoldPrice, g.GoldPrice - 7.0);
    if (g.GoldPrice < g.GoldTarget) Put(g.GoldTarget, g.GoldTarget - 5.0);
  }
}

}  // namespace

void MoveGold(GameState& g) {
  Put(g.GoldPrice, PriceStep(g, g.GoldPrice, g.GoldTarget, g.GoldCrisis, kGoldStep));
  if (g.PANDEMIC > 0) return PandemicGold(g);
  GoldBand(g);
  if (g.GoldCrisis == 0) {
    GoldTargetMove(g);
    GoldAndRates(g);
    GoldExtremes(g);
  }
  CarryUpdate(g, kGoldCarry, g.GoldPrice, g.GoldTarget);
}

}  // namespace tess::commod
