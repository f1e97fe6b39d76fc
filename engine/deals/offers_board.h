// The offers board: blocks of stock and slices of business that companies
// put up for sale, one "|"-joined record per element of Offers.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// The number of records, kept as text in element 0.
int32_t OffersCount(GameState& g);

// A slot of 0 or less adds the record in the first empty element; a
// positive slot deletes that record, moving the last record into its place.
void OffersUpdate(GameState& g, const std::string& record, int32_t slot);

// Cuts the offer in `slot` by `percent` points (a stock block) or by
// `amount` of working capital, to no more than the seller still has.
void ReduceOffer(GameState& g, int32_t slot, int32_t percent, int64_t amount);

}  // namespace tess
