// Spin-offs of subsidiaries to the parent's shareholders.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Parent P hands D percent of subsidiary S to its corporate shareholders;
// 1 when done, else 0 (denied, blocked or nothing held).
int32_t SpinOff(GameState& g, int32_t P, int32_t S, int32_t D);

// Writes X's consolidated-tax parent into field 28 of its quarterly summary
// record, once X has been a subsidiary since before this year.
void SetConsolParent(GameState& g, int32_t X);

}  // namespace tess
