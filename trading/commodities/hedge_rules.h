// The decision of a corporation's futures step: what the corporation of the
// tick knows when it decides (its group's commodity, its mode, its open
// positions and the futures prices of the delivery it looks at), and the
// decision tables of each industry group.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess::hedge {

struct Decision {
  int32_t E = 0;         // the entity, COCNT
  int32_t code = 0;      // its industry code; the commodity fund's borrowed one
  bool speculation = false;
  int32_t n = 0;         // its open futures records
  int32_t month = 0, year = 0;
  double k = 0;          // the commodity fund's offset
  double F = 0;          // futures price of oil or the index
  double W = 0, C = 0;   // of wheat and corn
  double G = 0, S = 0;   // of gold and silver
  std::string name;      // the commodity considered
  std::string action;    // "BUY", "SELL" or empty
};

// Runs the decision table of the entity's group and mode. False when a row
// of the table ends the call; true goes on to the trade with whatever
// action was set.
bool Decide(GameState& g, Decision& d);

// The signed contracts the decided trade takes, from the entity's valuation
// (CorpInfoItems just before) and the value V of one contract: a share of
// its working capital (the fund: of its cash; an insurer: of its net
// worth) within the exchange's allowance, one less below 12, half at BBB;
// 0 trades nothing (fewer than 5, or a margin beyond its borrowing power).
double Contracts(GameState& g, const Decision& d, double V);

}  // namespace tess::hedge
