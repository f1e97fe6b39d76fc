// Industry projection reports: every industry's growth and profit trend
// half a year ahead, and the companies of one industry ranked by their
// projected market share.
//
// Both reports nudge the economy while they are built: each look at an
// industry's supply and demand moves it a little, and the single-industry
// report clamps its companies' growth rates and moves their prices a step.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Lists the 71 industries alphabetically, each line linked to its industry;
// banks, insurers, holding companies and funds read "N/A".
void AllIndustriesProjections(GameState& g);

// Ranks the active companies of industry k (3..69) by projected market
// share; the funds (71) get the fund strategies report instead, other
// industries a short refusal. The company lines link to their companies
// when PickWhat is "ChangeCorp".
void SingleIndustryProjections(GameState& g, int16_t k);

}  // namespace tess
