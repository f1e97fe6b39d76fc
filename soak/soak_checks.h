// What soak checks after every quarter of a game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

namespace tess::soak {

struct Fault {
  std::string kind;    // what went wrong, e.g. "not finite"
  int32_t entity = 0;  // the entity concerned; 0 for the market as a whole
  std::string detail;  // the cell or the report, as text
};

// Cells of money, price or shares that are NaN or infinite; share counts
// below zero; holdings below zero or above the held company's shares.
std::vector<Fault> CheckState(const GameState& g);

// One fault for each error report and for each box that reports an
// anomalous value, among those given.
std::vector<Fault> CheckReports(const std::vector<ErrorReport>& errors,
                                const std::vector<std::string>& box_texts);

}  // namespace tess::soak
