// The draws and stores every commodity rule makes: a fraction, a whole
// number from a range, a float cell set from a double result, and the spot
// prices kept positive.
#pragma once

#include <cmath>
#include <cstdint>

#include "shell/game_state.h"

namespace tess::commod {

// A fresh uniform draw in [0, 1).
inline double Fraction(GameState& g) { return g.rng.Rnd(); }

// A whole number from lo to hi, each equally likely: one fraction scaled.
inline int32_t WholeFrom(GameState& g, int32_t lo, int32_t hi) {
  return static_cast<int32_t>(std::floor(Fraction(g) * (hi - lo + 1))) + lo;
}

// Stores a result into a single-precision cell, or moves the cell by v.
inline void Put(float& cell, double v) { cell = static_cast<float>(v); }
inline void Add(float& cell, double v) { Put(cell, cell + v); }

// The five spot prices made positive, whatever adjusted them from outside.
inline void PositiveSpotPrices(GameState& g) {
  for (float* p : {&g.OilPrice, &g.GoldPrice, &g.SilverPrice, &g.WheatPrice, &g.CornPrice}) *p = std::fabs(*p);
}

}  // namespace tess::commod
