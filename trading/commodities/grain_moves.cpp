// The moves of wheat and corn: one pattern with each grain's own limits;
// oil's price moves the wheat target, and corn follows wheat.
#include <cmath>
#include <cstdint>

#include "core/market_series.h"
#include "text/numbers.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/moves.h"
#include "trading/commodities/price_rules.h"

namespace tess::commod {
namespace {

bool WheatCheap(GameState& g) { return g.WheatPrice < 3.75 + 1.4 * Fraction(g); }
bool WheatDear(GameState& g) { return g.WheatPrice > 8.8 + 2 * Fraction(g); }
bool CornCheap(GameState& g) { return g.CornPrice < 3.45 + 1.3 * Fraction(g); }
bool CornDear(GameState& g) { return g.CornPrice > 8.3 + 2 * Fraction(g); }

constexpr CarryRule kWheatCarry{4, kWheatSeries, 35, 30, 40, -5, WheatCheap, WheatDear, 50, 8, 2, 125, 12, 3, 5, 20, 30};
constexpr CarryRule kCornCarry{5, kCornSeries, 35, 30, 40, -8, CornCheap, CornDear, 45, 10, 2, 120, 12, 2, 10, 20, 35};

// One grain's cells and limits.
struct Grain {
  float &price, &target, &floor, &ceiling;
  double floor_min, floor_span;   // a floor below floor_min is redrawn
  double ceiling_of_floor;        // a ceiling not above the floor: floor x this
  double target_of_floor;         // a target below the floor: floor x this
  double move_span;               // the random target move, +-move_span / 2
  double target_max;              // the target stays within floor_min..target_max
  double cheap_below;             // a price this low creeps up
  bool cheap_inclusive;           // cheap_below itself counts as cheap
};

void GrainBand(GameState& g, Grain& c) {
  if (c.target > c.ceiling) Put(c.target, 0.95 * c.ceiling);
  if (c.price > c.ceiling) Add(c.price, -0.25 * (c.price - c.ceiling));
  if (g.GrainCrisis == 0 && c.floor < c.floor_min) Put(c.floor, c.floor_min + c.floor_span * Fraction(g));
  if (c.ceiling <= c.floor) Put(c.ceiling, c.floor * c.ceiling_of_floor);
  if (c.floor > c.target) Put(c.target, c.target_of_floor * c.floor);
  if (c.floor > c.price) Put(c.price, c.floor + 0.5 * Fraction(g));
}

void GrainTargetMove(GameState& g, Grain& c) {
  if (4 * Fraction(g) < 1) Add(c.target, c.move_span * Fraction(g) - c.move_span / 2);
  if (c.target < c.floor_min) {
    Put(c.target, c.floor_min);
  } else if (c.target > c.target_max) {
    Put(c.target, c.target_max);
  }
  if (c.ceiling < c.target) Put(c.ceiling, 1.1 * c.target);
  if (c.floor > c.target) Put(c.floor, 0.9 * c.target);
}

void GrainExtremes(GameState& g, Grain& c) {
  const bool cheap = c.cheap_inclusive ? c.price <= c.cheap_below : c.price < c.cheap_below;
  if (cheap) {
    Add(c.price, 0.02 + 0.07 * Fraction(g));
    if (c.price > c.target) Add(c.target, 0.3);
  } else if (c.price > 13) {
    Add(c.price, -(0.03 + 0.07 * Fraction(g)));
    if (c.price < c.target) Add(c.target, -0.5);
  }
}

// The grain's own rules after its price step.
void GrainRules(GameState& g, Grain& c, const StepLimits& lim) {
  Put(c.price, PriceStep(g, c.price, c.target, g.GrainCrisis, lim));
  GrainBand(g, c);
  if (g.GrainCrisis != 0) return;
  GrainTargetMove(g, c);
  GrainExtremes(g, c);
}

// Dear oil lifts the wheat target, cheap oil lowers it.
void WheatAndOil(GameState& g) {
  if (g.OilPrice > 1.2 + 0.3 * Fraction(g) && g.WheatTarget < 5 + 2 * Fraction(g)) Add(g.WheatTarget, 0.35);
  if (g.OilPrice < 0.6 + 0.15 * Fraction(g) && g.WheatTarget > 6 + 3 * Fraction(g)) Add(g.WheatTarget, -0.33);
}

// Corn's price and target stay within a range of wheat's.
void CornFollowsWheat(GameState& g) {
  if (g.CornPrice < 0.63 * g.WheatPrice) Add(g.CornPrice, 0.7);
  if (g.CornTarget < 0.63 * g.WheatTarget) Put(g.CornTarget, 0.67 * g.WheatTarget);
  if (g.CornPrice > 1.3 * g.WheatPrice) Add(g.CornPrice, -0.5);
  if (g.CornTarget > 1.13 * g.WheatTarget) Put(g.CornTarget, 1.07 * g.WheatTarget);
}

// Corn's carry stays between half and twice wheat's.
void CornCarryToWheat(GameState& g) {
  const int32_t wheat = g.CommodCarry(4);
  if (g.CommodCarry(5) > 2 * wheat && wheat > 0) g.CommodCarry(5) = static_cast<int16_t>(2 * wheat);
  if (0.5 * wheat > g.CommodCarry(5)) g.CommodCarry(5) = static_cast<int16_t>(text::RoundHalfEven(0.5 * wheat));
}

}  // namespace

void MoveWheat(GameState& g) {
  Grain w{g.WheatPrice, g.WheatTarget, g.WheatFloor, g.WheatCeiling, 1.9, 0.6, 1.1, 1.05, 8, 18, 2.4, true};
  GrainRules(g, w, kWheatStep);
  if (g.GrainCrisis == 0) WheatAndOil(g);
  CarryUpdate(g, kWheatCarry, g.WheatPrice, g.WheatTarget);
}

void MoveCorn(GameState& g) {
  Grain c{g.CornPrice, g.CornTarget, g.CornFloor, g.CornCeiling, 1.75, 0.8, 1.12, 1.1, 7, 17, 2.5, false};
  GrainRules(g, c, kCornStep);
  if (g.GrainCrisis == 0) CornFollowsWheat(g);
  CarryUpdate(g, kCornCarry, g.CornPrice, g.CornTarget);
  CornCarryToWheat(g);
}

}  // namespace tess::commod
