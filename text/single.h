// Single-precision decimal constants.
//
// The decimal constants in the game's formulas are single-precision numbers:
// 0.999 in "bid = 0.999 x price" is the float nearest to 0.999
// (0.99900001287...), not the double, and that difference decides which way
// a price on a half cent is rounded. Every such constant is written with the
// suffix _sgl: price * 0.999_sgl, need >= 0.51_sgl.
//
// The value is the float widened to double, so the arithmetic around it still
// runs in double (a bare 0.005f would pull 0.005f * k into float arithmetic),
// and a float cell compared with it compares exactly as two floats would.
#pragma once

namespace tess {

consteval double operator""_sgl(long double v) { return static_cast<float>(v); }

}  // namespace tess
