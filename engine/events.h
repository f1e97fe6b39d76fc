// Events, storylines and news: the services the clock calls every tick.
#pragma once

#include "core/game_state.h"

namespace tess {

// The per-tick event dispatcher; first of a tick's steps.
void TickEvents(GameState& g);
// Shows the one queued news item, if any; after BigLoop.
void ShowPendingNews(GameState& g);
// The demand-cut step for the company at COCNT; only while COCNT > 130.
void CutDemand(GameState& g);
// The economic new year; sets PhaseCount back to 0 or below.
void NewYear(GameState& g);
// The periodic interest-rate step; sets the government bond yields.
void RateChanges(GameState& g);

}  // namespace tess
