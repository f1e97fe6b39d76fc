// The research screens of a company and the player's own statement, each
// shown in the report window.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The research report with the analyst's rating of the Selected company.
void ResearchReport(GameState& g);
// The financial balance-sheet report of `entity`; a click in it may change
// Selected.
void Profiles(GameState& g, int32_t entity);
// The current player's personal financial statement.
void PersProfile(GameState& g);

}  // namespace tess
