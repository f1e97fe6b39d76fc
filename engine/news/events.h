// Events, storylines and news: the services the clock calls every tick.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The per-tick event dispatcher; first of a tick's steps.
void TickEvents(GameState& g);
// Shows the one queued news item, if any; after BigLoop.
void ShowPendingNews(GameState& g);
// One tick in five cuts the demand of the industry COCNT MOD 70 when high
// prices or rates hurt it and it has spare capacity; only while COCNT > 130.
void CutDemand(GameState& g);
// The economic new year; sets PhaseCount back to 0 or below.
void NewYear(GameState& g);
// The interest-rate step, every 35 ticks (or at once while LIBOR is not
// positive): the prime target drifts toward the policy rate, and the
// deposit rate, LIBOR, the bond yields, the posted prime rate and housing
// starts follow.
void RateChanges(GameState& g);

// Adds delta to the management code of corporation N (above 10); an
// operating company's full summary record takes it into its field 30 too.
void ChangeMgmt(GameState& g, int32_t N, int32_t delta);
// Trims the industries' growth parameters in the years it is due.
void ShaveGrowth(GameState& g);

}  // namespace tess
