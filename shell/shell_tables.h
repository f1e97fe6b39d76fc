// The tables and cells of the game that this folder's code owns. They live in
// the one game state (core/game_state.h); declare each next to the code that
// specifies it, with the name the rules give it.
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"
#include "shell/clock_tables.h"

namespace tess {

struct ShellTables : ClockTables {};

}  // namespace tess
