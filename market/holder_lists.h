// Who holds a company's stock and who holds an issuer's bonds, kept as the
// holdings change (see HolderLists in market/market_tables.h), so that
// valuing one company reads its few holders instead of surveying all
// 1,600 holdings rows.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/game_state.h"

namespace tess {

// Entities 0..1600 with `held` (1..1600) in any of stock slots 1..15,
// ascending. Valid until the next lookup of either kind.
const std::vector<int16_t>& StockHolders(GameState& g, int32_t held);

// Entities 0..1600 with `issuer` (1..1600) in any of bond slots 1..15,
// ascending. Valid until the next lookup of either kind.
const std::vector<int16_t>& BondHolders(GameState& g, int32_t issuer);

// Compares the kept lists with a survey of the whole holdings tables; on any
// difference rebuilds them and returns false.
bool HolderListsMatch(GameState& g);

}  // namespace tess
