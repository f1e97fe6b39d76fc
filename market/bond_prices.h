// Prices of the government bonds and of the corporations' bond issues.
#pragma once

#include <cstdint>
#include <string>

#include "market/bond_terms.h"
#include "shell/game_state.h"
#include "text/currency.h"

namespace tess {

// Price per 100 of face of a bond with semi-annual coupons: yield y and
// coupon c in percent a year, n half-years to run; stored to four decimals.
text::Currency GetPresValue(double y, double c, double n);

// A yield search: the yield raised by `step` at a time while the price at
// it stays above `bound`, the bond priced after each step, until `most`
// steps were taken. Starts from `y` with `price` (not re-evaluated) and
// returns where such a walk stops, with its price and the steps taken; each
// yield is summed step by step, as the walk sums it.
struct YieldWalk {
  double y = 0;
  text::Currency price;
  int steps = 0;
};
YieldWalk RaiseYieldWhileAbove(double y, text::Currency price, double step, text::Currency bound,
                               double c, double n, int most);

// A convertible issue's yield search: the yield at which the straight
// formula prices the issue at `value`. Starts from `y`; each round reads the
// gap between the price of the round before (the first round `price`) and
// `value`, prices the bond at the round's yield, and moves the yield by a
// step that shrinks as the gap closes (down when the price is below the
// value). Stops after a round that read a gap under half a cent, after
// `most` rounds, or when the yield is no longer above 0; returns the yield
// then and the rounds taken.
struct ConvertibleSearch {
  double y = 0;
  int rounds = 0;
};
ConvertibleSearch ConvertibleYield(double y, text::Currency price, text::Currency value, double c, double n,
                                   int most);

// The terms a bond descriptor ("2031@07.25", "2031cv|125.50|@04.00") gives.
BondTerms ReadBondTerms(const std::string& descriptor);

// The terms of `descriptor` as `known` keeps them, read anew only when the
// descriptor has changed since.
const BondTerms& TermsOf(KnownTerms& known, const std::string& descriptor);

// The terms of corporation N's issue, BCOUP(N).
const BondTerms& IssueTerms(GameState& g, int32_t N);

// Yields and prices of the long and short government bonds from the prime
// target, growth and monetary policy; LongBondDue and ShortBondDue set.
void TreasBondPrice(GameState& g);

// Prices corporation N's bond issue into BondPrice(N) and YieldAux, and
// counts the face held by banks, insurers and the corporate-bond funds into
// BondFaceTotal and LargestBondHolder. Expects the rating cells of N and
// its valuation cells current.
void JunkBondPrice(GameState& g, int32_t N);

// The value of N's convertible issue against its straight price P0; P0
// itself when the issue does not convert.
text::Currency ConvBondValue(GameState& g, int32_t N, text::Currency P0);

}  // namespace tess
