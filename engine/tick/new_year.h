// The economic new year: the yearly turn of the economy's regime, run by the
// clock whenever the phase counter has passed 22 (NewYear in events.h). Its
// steps are exposed so that each can be watched on its own.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// 1 when the GDP-growth series fell below -4 % in any of its 60 months,
// else 0; skipped (0) when Seed MOD 17 is 11.
int32_t RecentRecession(GameState& g);

// The year's demand-growth target of every industry 3..69: the outlook from
// oil, rates, housing and growth, a random step, and the pull of industry
// 69's target toward its long-term growth after each industry.
void IndustryTargets(GameState& g);

// The economic consequences of the year's scenario effect code; a code
// without consequences here changes nothing.
void NewYearEffect(GameState& g, int32_t code);

// Keeps every industry's target and growth within -30..65 and nudges
// long-term growth estimates that have run away.
void ClampIndustries(GameState& g);

// Every active corporation's price moves once; a small company no player
// holds has its share count halved or doubled to keep its price in range.
void NewYearPrices(GameState& g);

}  // namespace tess
