// The borrowers of each bank and the active companies of each industry, kept
// so that valuing one entity reads a few dozen entities instead of surveying
// all 1,600. A lookup compares ST and the table its list depends on (BA or
// IndNum) with the copies the lists were built from, as raw memory, and
// rebuilds the lists when they differ: they are never stale, whoever wrote
// those tables. Entities are listed in ascending
// order, so sums over a list add up exactly as a survey in entity order does.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/game_state.h"

namespace tess {

// Active entities above 85 whose lender BA is `lender`, ascending.
const std::vector<int16_t>& Borrowers(GameState& g, int32_t lender);

// Active entities from 131 up of industry `industry`, ascending.
const std::vector<int16_t>& IndustryMembers(GameState& g, int32_t industry);

// Sets to 0 every negative loan of an active entity from 11 up other than
// `keep`. Reads the loan table as a whole first, so the usual case (no
// negative loan anywhere) costs no survey of the entities.
void ClearNegativeLoans(GameState& g, int32_t keep);

}  // namespace tess
