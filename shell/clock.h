// The game clock's shared part: the ticker's pause deadline and the month a
// turn has reached. The ticks, which run the game, are in shell/play/ticker.h.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// What the ticker line says when there is no news or quote to scroll: the
// game's first text, and the line's refill whenever it has run dry.
inline constexpr const char* kTickerFiller = "...Time progresses as the stock ticker moves...";

// Sets TickDeadline to now + seconds; a pause of 0 becomes 0.4 seconds, in
// the caller's variable too. A deadline past 86390 seconds becomes 0.
void PauseTicker(GameState& g, float& seconds);
inline void PauseTicker(GameState& g, double seconds) {
  float s = static_cast<float>(seconds);
  PauseTicker(g, s);
}

// The month of the game year that `counter` (normally COCNT) has reached,
// 0.01 to 12. Corrects a Quarter below 1 to 1.
double GameMonth(GameState& g, int32_t counter);

}  // namespace tess
