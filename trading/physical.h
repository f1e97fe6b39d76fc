// The physical-commodity ledger: commodities held in storage, one record
// "commodity|owner|units|total cost" per holding, a unit being one futures
// contract's quantity and the cost in millions for every owner.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Slot 0 or below stores a new record (a full ledger stores nothing); slot k
// above 0 empties element k and moves the record at the end of the count
// into it.
void PhysArrayUpdate(GameState& g, const std::string& record, int32_t slot);

// The element holding the active owner's record of the commodity (the name
// compared exactly, blanks around the record's field ignored), or 0.
int32_t FindPhysRecord(GameState& g, int32_t owner, const std::string& commodity);

// Merges a corporation's duplicate records of one commodity: units and cost
// are added into the first record and the partner's element is emptied
// (the count stays until the ledger is compacted). Players, banks and
// insurers are left alone.
void PhysDuplcates(GameState& g, int32_t entity);

}  // namespace tess
