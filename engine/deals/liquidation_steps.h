// The steps of a subsidiary's tax-free liquidation into its parent, shared
// by the admission, the transfer and the closing files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

namespace tess::liquidation {

struct Case {
  int32_t P = 0;                 // the parent
  int32_t T = 0;                 // the subsidiary wound up
  int32_t type = 0;              // T's entity type at entry
  std::string t_name, p_name;    // the names at entry
  std::vector<int32_t> subsidiaries;  // companies T held 80 % or more of
  std::string tax_note;          // tax attributes lost
  std::string succession_note;   // tax attributes inherited
  int64_t own_pct = 0;           // P's own stock it ends up holding
  bool no_float = false;         // corporations held all of P before it retired its own
};

bool IsBankOrInsurer(int32_t type);

// The transfer of everything T owns and owes to P, up to T's holdings.
void Transfer(GameState& g, Case& c);

// Posts `text` about the two entities.
void Post(GameState& g, const std::string& text, int32_t first = 0, int32_t second = 0);

}  // namespace tess::liquidation
