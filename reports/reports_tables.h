// The tables and cells of the game that this folder's code owns. They live in
// the one game state (shell/game_state.h); each is declared here, beside the
// code that keeps it, under the one name every routine uses for it.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"

namespace tess {

struct ReportsTables {
  // The industry outlook last written; empty when the industry has no active
  // company. Not saved.
  std::string OutlookText;
  // The year the market commentary first reported the current quantitative
  // easing; 0 while there is none. Kept for the run of the program, not saved.
  int32_t EasingSince = 0;
  // Where GetRemark takes its remark: the remarks library's RemarksData when
  // null (always in play); a test puts a stand-in here.
  const char* (*RemarksSource)(int32_t) = nullptr;
};

}  // namespace tess
