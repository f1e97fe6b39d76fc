// A calm economy in which entities can be valued: the first quarter of
// 2030, the cursor at tick 100, dollars in millions, a 6 % prime rate and
// two government issues.
#pragma once

#include "shell/game_state.h"

namespace tess::testing {

inline void QuietEconomy(GameState& g) {
  g.Year = 2030;
  g.Quarter = 1;
  g.COCNT = 100;
  g.ExchRate = 1;
  g.UnitLetter = "M";
  g.PrimeRate = g.PrimeTarget = 6;
  g.LongBondDue = "2050@05.00";
  g.ShortBondDue = "2035@04.00";
}

}  // namespace tess::testing
