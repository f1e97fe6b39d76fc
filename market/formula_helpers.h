// The short helpers that the economy's and the scenarios' formulas are
// written with: the uniform draw, the store into a single-precision cell,
// scaling a cell or an industry's demand, and setting an industry's trend
// target and growth. A file takes the ones it uses into its own namespace
// with a using-declaration, so that its formulas read as they did.
#pragma once

#include <cstdint>

#include "core/errors.h"
#include "shell/game_state.h"

namespace tess::formula {

inline double U(GameState& g) { return g.rng.Rnd(); }
inline float F(double v) { return static_cast<float>(v); }
inline int32_t Round(double v) { return ToInt32(v); }
// True once in n draws on average: when the draw falls in its lowest n-th.
inline bool LowOneIn(GameState& g, int n) { return g.rng.Rnd() * n < 1; }
inline void Scale(float& cell, double factor) { cell = static_cast<float>(cell * factor); }
inline void ScaleDemand(GameState& g, int32_t i, double factor) {
  g.IndDemand(i) = ToInt64(static_cast<double>(g.IndDemand(i)) * factor);
}
inline void SetTarg(GameState& g, int32_t k, double v) { g.TARG(k) = ToInt16(v); }
inline void SetGrowth(GameState& g, int32_t k, double v) { g.IndGrowth(k) = ToInt16(v); }

}  // namespace tess::formula
