// Corporate bond issues: a company without bonds sells one issue, straight
// or convertible, and pays down its bank loan with part of the proceeds.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Company n issues `amount` millions of face (0: it sizes the issue itself).
// Writes JBOS, BCOUP, Cash and Loan of n and the lender's Cash, and posts
// the headline; refuses without touching them while n has bonds, is rated
// below 2, or the terms fall outside what the market takes. Always leaves
// PassVal1 = 0 and the valuation cells of n.
void IssueBonds(GameState& g, int32_t n, int64_t amount);

// The tick's company (COCNT) may issue bonds while money is cheap.
void RandBondIssue(GameState& g);

// Issue descriptors: "2031@07.25" (due year, "@", coupon) and
// "2031cv|125.50|@04.00" (with the conversion value between "|").
// The coupon as headlines show it: the last five characters of the
// descriptor, without the leading "0" of a coupon below 10.
std::string CouponText(const std::string& descriptor);
// The issue of n is gone: no face, no descriptor, no price.
void ClearIssue(GameState& g, int32_t n);

}  // namespace tess
