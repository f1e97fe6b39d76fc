// The commodity market's state: its names, the opening prices, targets and
// carries of a new game, and the yearly price bands.
#include <cmath>
#include <cstdint>

#include "text/numbers.h"
#include "trading/commodities.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/market_open.h"
#include "trading/gold.h"
#include "trading/market_setup.h"

namespace tess {
namespace {

using commod::Fraction;
using commod::Put;

// Opening carries: any -10..90, gold always 30..70 and silver at least 20;
// the stock index starts with silver's.
void OpeningCarries(GameState& g) {
  for (int32_t n = 1; n <= 5; ++n) {
    double d = commod::WholeFrom(g, -10, 90);
    if (n == 2 || (n == 3 && d < 20)) d = 30 + 40 * Fraction(g);
    g.CommodCarry(n) = static_cast<int16_t>(text::RoundHalfEven(d));
  }
  g.CommodCarry(6) = g.CommodCarry(3);
}

// Opening prices and targets; corn's target follows wheat's target.
void OpeningPrices(GameState& g) {
  Put(g.GoldPrice, 1100 + g.Seed % 200);
  Put(g.GoldTarget, g.GoldPrice * (85 + 30 * Fraction(g)) / 100);
  Put(g.SilverPrice, 17.5 + g.Seed % 5);
  Put(g.SilverTarget, g.SilverPrice * (80 + 40 * Fraction(g)) / 100);
  Put(g.WheatPrice, 5 + 2 * Fraction(g));
  Put(g.WheatTarget, g.WheatPrice * (90 + 20 * Fraction(g)) / 100);
  Put(g.CornPrice, static_cast<double>(g.WheatPrice) * commod::WholeFrom(g, 63, 113) / 100);
  Put(g.CornTarget, g.WheatTarget * (90 + 20 * Fraction(g)) / 100);
}

// Gold's band, with the drift from before the base price is asked for.
void GoldBands(GameState& g) {
  if (g.GoldCrisis == 0) {
    Put(g.GoldFloor, 400 + 400 * Fraction(g) + g.GoldDrift);
    Put(g.GoldCeiling, 1200 + 3000 * Fraction(g) + g.GoldDrift);
    if (GoldBasePrice(g) < 400) Put(g.GoldPrice, 400 + 25 * Fraction(g) + g.GoldDrift);
    if (GoldBasePrice(g) > 4200) Put(g.GoldPrice, 4000 + 150 * Fraction(g) + g.GoldDrift);
    if (g.GoldCeiling > g.GoldDrift + 4500.0) Put(g.GoldCeiling, g.GoldDrift + 4500.0);
  }
  if (g.GoldFloor > g.GoldTarget) Put(g.GoldTarget, g.GoldFloor * 1.04);
  if (g.GoldTarget > 4100) g.GoldTarget = g.GoldCeiling;
}

void SilverBands(GameState& g) {
  const double d = g.GoldDrift / 100.0;
  if (g.SilverCrisis == 0) {
    Put(g.SilverFloor, 4 + 3 * Fraction(g) + d);
    Put(g.SilverCeiling, 15 + 42 * Fraction(g) + d);
    if (g.SilverPrice < 4 + d) {
      Put(g.SilverPrice, 4 + d + 0.75 * Fraction(g));
    } else if (g.SilverPrice > 67) {
      Put(g.SilverPrice, 64 + 3 * Fraction(g));
    }
  }
  if (g.SilverFloor > g.SilverTarget) Put(g.SilverTarget, g.SilverFloor * 1.05);
  if (g.SilverTarget > 55) g.SilverTarget = g.SilverCeiling;
}

// A grain's band: floor and ceiling drawn as base + span x fraction; a
// price below `low` or above `high` is redrawn just inside; a target below
// the floor is lifted above it, one above `target_max` becomes the ceiling.
struct GrainBand {
  float &price, &target, &floor, &ceiling;
  double floor_base, floor_span, ceiling_base, ceiling_span;
  double low, low_to, low_span, high, high_to;
  double target_of_floor, target_max;
};

void GrainBands(GameState& g, const GrainBand& b) {
  if (g.GrainCrisis == 0) {
    Put(b.floor, b.floor_base + b.floor_span * Fraction(g));
    Put(b.ceiling, b.ceiling_base + b.ceiling_span * Fraction(g));
    if (b.price < b.low) {
      Put(b.price, b.low_to + b.low_span * Fraction(g));
    } else if (b.price > b.high) {
      Put(b.price, b.high_to + Fraction(g));
    }
  }
  if (b.floor > b.target) Put(b.target, b.floor * b.target_of_floor);
  if (b.target > b.target_max) b.target = b.ceiling;
}

}  // namespace

namespace commod {

void OpenMarkets(GameState& g) {
  OpeningCarries(g);
  OpeningPrices(g);
}

}  // namespace commod

void CommodSetup(GameState& g) {
  Trap(g, "CommodSetup", [&] {
    static const char* const kNames[] = {"OIL", "GOLD", "SILVER", "WHEAT", "CORN", "STOCKS", "BITCOIN", "ETHEREUM"};
    for (int32_t n = 1; n <= 8; ++n) g.CommodName(n) = kNames[n - 1];
    if (g.GoldPrice != 0 && g.SilverPrice != 0 && g.WheatPrice != 0 && g.CornPrice != 0) return;
    commod::OpenMarkets(g);
    CommodBands(g);
    MoveCommodities(g);
  });
}

void CommodBands(GameState& g) {
  Trap(g, "CommodBands", [&] {
    commod::PositiveSpotPrices(g);
    if (g.PANDEMIC <= 0) GoldBands(g);
    SilverBands(g);
    GrainBands(g, {g.WheatPrice, g.WheatTarget, g.WheatFloor, g.WheatCeiling, 1.9, 1, 8, 10, 1.9, 1.95, 0.2,
                   18, 17, 1.06, 17});
    GrainBands(g, {g.CornPrice, g.CornTarget, g.CornFloor, g.CornCeiling, 1.75, 2, 7, 10, 1.75, 1.8, 0.3, 17,
                   16, 1.07, 16});
  });
}

}  // namespace tess
