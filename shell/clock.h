// The game clock: ticks, bursts of ticks and the ticker loop.
//
// Simulated time moves only in ticks, all on the user-interface thread. A
// tick scrolls the ticker line, runs the per-tick events and gives the next
// entity its quarterly turn. RunTicker keeps the ticker going while the
// player watches; commands run bursts of ticks directly when it is off.
#pragma once

#include <cstdint>

#include "shell/game_state.h"
#include "platform/ui.h"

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

// Runs a burst of `count` ticks (0 = a random 10..20), then the after-burst
// steps: pending headline, news list, main-window refresh, turn end.
void TickBurst(GameState& g, int32_t count);

// The ticker loop: pumps messages and runs one tick whenever the pause
// deadline has passed, until the ticker stops.
void RunTicker(GameState& g, platform::FormHandle parent);

// The month of the game year that `counter` (normally COCNT) has reached,
// 0.01 to 12. Corrects a Quarter below 1 to 1.
double GameMonth(GameState& g, int32_t counter);

}  // namespace tess
