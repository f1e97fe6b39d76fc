// Industry growth targets: the revision during play and the opening rules of
// a new game.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Revises the target growth TARG of three industries in four (3..69) from
// the economy and each industry's long-term growth, steps IndGrowth one
// point toward the new target, scales every industry's demand in a boom or
// a downturn, and posts the projection headline for the largest change and,
// late in the quarter, a recovery story.
void GetNewTargRate(GameState& g);

// Scales IndDemand(k) in a boom or a downturn by the industry's sensitivity,
// at most 10 %, unless the industry is short of capacity (boom) or has
// little spare capacity (downturn).
void NewIndRate(GameState& g, int32_t k);

// The opening adjustment of TARG to the economy of a new game (crude oil,
// grain, metals, housing, rates and growth), rule groups A to P in order;
// also raises the BaseGrowth of the industries of the last group to 2.
void OpeningIndustryTargets(GameState& g);

// The sensitivity group of industry k (1..6) for the growth effects.
int32_t GrowthGroup(int32_t k);

}  // namespace tess
