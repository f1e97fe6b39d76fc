// The two rules every commodity's move shares: the step of a spot price
// toward its target, and the update of its futures carry.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess::commod {

// How far one step may go: the tick counter's period k of the large steps,
// and above l x P a step is cut to up x P or down x P by its sign.
// keep_positive: a falling step larger than the price is dropped.
struct StepLimits {
  int32_t k;
  double l, up, down;
  bool keep_positive;
};

inline constexpr StepLimits kOilStep{16, 0.07, 0.075, 0.07, false};
inline constexpr StepLimits kGoldStep{19, 0.06, 0.065, 0.06, true};
inline constexpr StepLimits kSilverStep{17, 0.06, 0.065, 0.06, true};
inline constexpr StepLimits kWheatStep{18, 0.06, 0.065, 0.065, true};
inline constexpr StepLimits kCornStep{20, 0.06, 0.065, 0.065, true};

// Price p after one random step toward target t; `shock` is the market's
// shock flag (0 none), which makes the step larger and less sure.
double PriceStep(GameState& g, double p, double t, int32_t shock, const StepLimits& lim);

// What moves a commodity's carry: its number and market series, the tests
// of a cheap and a dear market (dear_max 0: the carry never drops for being
// dear), and the history spans that mark a rise or a fall.
struct CarryRule {
  int32_t n, series;
  int32_t low;                 // below it a rising market resets the carry
  double reset, reset_span;    // to reset + reset_span x fraction
  int32_t cut;                 // above it a falling market takes 2, else 1
  bool (*cheap)(GameState&);
  bool (*dear)(GameState&);
  int32_t dear_max;
  int32_t rise_months, rise_step, rise_cap;
  int32_t fall_months, fall_step, fall_floor, fall_lo, fall_hi;
};

// Updates CommodCarry(rule.n) after the commodity's own rules, for a spot
// price against its target.
void CarryUpdate(GameState& g, const CarryRule& rule, double price, double target);

}  // namespace tess::commod
