// The game clock's ticks, bursts of ticks and the ticker loop.
//
// Simulated time moves only in ticks, all on the user-interface thread. A
// tick scrolls the ticker line, runs the per-tick events and gives the next
// entity its quarterly turn. RunTicker keeps the ticker going while the
// player watches; commands run bursts of ticks directly when it is off.
#pragma once

#include <cstdint>

#include "platform/ui_handles.h"
#include "shell/clock.h"
#include "shell/game_state.h"

namespace tess {

// Runs a burst of `count` ticks (0 = a random 10..20), then the after-burst
// steps: pending headline, news list, main-window refresh, turn end.
void TickBurst(GameState& g, int32_t count);

// The ticker loop: pumps messages and runs one tick whenever the pause
// deadline has passed, until the ticker stops.
void RunTicker(GameState& g, platform::FormHandle parent);

// Stops the ticker: state "STOP", the ticker window closed, TickerOn 0.
void StopTicker(GameState& g);

// Lets `ticks` ticks pass without showing them: the ticker is switched off
// and the burst runs in the silent mode.
void SilentFastForward(GameState& g, int32_t ticks);

// Gives the cells of a game the values a freshly started program has in
// them: the running counter drawn at start, the ticker's filler text and the
// opening lines of the news list. Every new game starts from these.
void StartGameCells(GameState& g);

}  // namespace tess
