// The move of silver, whose economic rules read its base price B, the
// price without the hundredth part of gold's drift.
#include <cstdint>

#include "core/market_series.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/moves.h"
#include "trading/commodities/price_rules.h"

namespace tess::commod {
namespace {

double Drift(const GameState& g) { return g.GoldDrift / 100.0; }
// The silver base, read afresh at every test.
double Base(const GameState& g) { return g.SilverPrice - Drift(g); }

bool SilverCheap(GameState& g) { return Base(g) < 12 + 3 * Fraction(g); }

constexpr CarryRule kSilverCarry{3, kSilverSeries, 30, 30, 30, 50, SilverCheap, nullptr, 0, 10, 2, 120, 8, 2, 20, 10, 20};

void SilverBand(GameState& g) {
  if (g.SilverTarget > g.SilverCeiling) Put(g.SilverTarget, 0.95 * g.SilverCeiling);
  if (g.SilverPrice > g.SilverCeiling) Add(g.SilverPrice, -0.25 * (g.SilverPrice - g.SilverCeiling));
  if (g.SilverCrisis == 0 && g.SilverFloor < Drift(g) + 4.5) Put(g.SilverFloor, 4 + 2 * Fraction(g) + Drift(g));
  if (g.SilverCeiling <= g.SilverFloor) Put(g.SilverCeiling, g.SilverFloor * 1.1);
  if (g.SilverFloor > g.SilverTarget) Put(g.SilverTarget, 1.05 * g.SilverFloor);
  if (g.SilverFloor > g.SilverPrice) Put(g.SilverPrice, g.SilverFloor + Fraction(g));
}

void SilverTargetMove(GameState& g) {
  if (7 * Fraction(g) < 1) Add(g.SilverTarget, 14 * Fraction(g) - 7);
  if (g.SilverTarget < Drift(g) + 4) {
    Put(g.SilverTarget, Drift(g) + 4);
  } else if (g.SilverTarget > 67) {
    g.SilverTarget = 67;
  }
  if (g.SilverCeiling < g.SilverTarget) Put(g.SilverCeiling, 1.1 * g.SilverTarget);
  if (g.SilverFloor > g.SilverTarget) Put(g.SilverFloor, 0.9 * g.SilverTarget);
}

// Rates and growth: dear money and a slack economy press silver down, cheap
// money and a boom lift it, a deep recession lifts its target.
void SilverAndEconomy(GameState& g) {
  if (Base(g) > 24 + 8 * Fraction(g) && g.PrimeTarget < g.FedRate && g.PrimeTarget > 7.1) {
    Add(g.SilverPrice, -1);
  } else if (Base(g) < 12 + 8 * Fraction(g) && g.PrimeTarget > g.FedRate && g.PrimeTarget < 4.2) {
    Add(g.SilverPrice, 1);
  }
  if (Base(g) > 14 + 10 * Fraction(g) && g.GDPRate < 1) {
    Add(g.SilverPrice, -0.5);
    if (g.GDPRate < -2) Add(g.SilverPrice, -1);
  } else if (Base(g) < 30 + 10 * Fraction(g) && g.GDPRate > 5.3) {
    Add(g.SilverPrice, 1.5);
  }
  if (Base(g) < 35 + 15 * Fraction(g) && g.GDPRate < -9 && g.Year % 5 > 2) Add(g.SilverTarget, 1 + Fraction(g));
}

void SilverExtremes(GameState& g) {
  if (Base(g) < 8.5) {
    Add(g.SilverPrice, 0.1);
    if (g.SilverPrice > g.SilverTarget) Add(g.SilverTarget, 1);
  } else if (Base(g) > 34) {
    Add(g.SilverPrice, -0.1);
    if (g.SilverPrice < g.SilverTarget) Add(g.SilverTarget, -1);
  }
}

// The silver target within its ratio to the gold price; a shock widens the
// range in its direction.
void GoldSilverRatio(GameState& g) {
  const double q = g.GoldPrice;
  double lo = 0.0125 * q, lo_to = 0.013 * q, hi = 0.0625 * q, hi_to = 0.0585 * q;
  if (g.SilverCrisis > 0) {
    lo = lo_to = 0.005 * q;
    hi = hi_to = 0.04 * q;
  } else if (g.SilverCrisis < 0) {
    lo = lo_to = 0.05 * q;
    hi = hi_to = 0.083 * q;
  }
  if (g.SilverTarget < lo) {
    Put(g.SilverTarget, lo_to);
  } else if (g.SilverTarget > hi) {
    Put(g.SilverTarget, hi_to);
  }
}

}  // namespace

void MoveSilver(GameState& g) {
  Put(g.SilverPrice, PriceStep(g, g.SilverPrice, g.SilverTarget, g.SilverCrisis, kSilverStep));
  SilverBand(g);
  if (g.SilverCrisis == 0) {
    SilverTargetMove(g);
    SilverAndEconomy(g);
    SilverExtremes(g);
  }
  CarryUpdate(g, kSilverCarry, g.SilverPrice, g.SilverTarget);
  GoldSilverRatio(g);
}

}  // namespace tess::commod
