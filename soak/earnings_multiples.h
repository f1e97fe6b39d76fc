// The spread of price-to-earnings ratios over the quarters of soak games:
// how far the market's prices stray from the earnings they are built on.
#pragma once

#include <string>
#include <vector>

#include "shell/game_state.h"

namespace tess::soak {

struct Multiples {
  std::vector<double> trailing;  // price over last year's earnings per share
  std::vector<double> forward;   // price over four times the quarter's estimate
  long losses = 0;               // samples with last year's earnings 0 or less
};

// Adds one sample of every active listed corporation (banks, insurers and
// companies; funds have no earnings of their own).
void SampleMultiples(const GameState& g, Multiples& m);

// "trailing: median 11.2, 1% 2.3, 99% 41.0 (of 53000); forward: ...".
std::string DescribeMultiples(Multiples m);

}  // namespace tess::soak
