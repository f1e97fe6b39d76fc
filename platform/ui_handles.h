// The handles and stock fonts that the game's tables keep of the user
// interface: small enough that the tables need not include the whole
// interface (platform/ui.h), and every file with them.
#pragma once

namespace tess::platform {

using FormHandle = int;  // 0 = no form
using MenuHandle = int;  // 0 = no menu

// The six stock fonts of the game's font table.
enum class StockFont : int {
  kSystem = 0,
  kSystemFixed = 1,
  kAnsiVariable = 2,
  kAnsiFixed = 3,
  kDefaultGui = 4,
  kOemFixed = 5,
};

}  // namespace tess::platform
