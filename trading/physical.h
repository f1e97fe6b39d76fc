// The physical-commodity ledger: commodities held in storage, one record
// "commodity|owner|units|total cost" per holding, a unit being one futures
// contract's quantity and the cost in millions for every owner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

namespace tess {

// Slot 0 or below stores a new record (a full ledger stores nothing); slot k
// above 0 empties element k and moves the record at the end of the count
// into it.
void PhysArrayUpdate(GameState& g, const std::string& record, int32_t slot);

// The element holding the active owner's record of the commodity (the name
// compared exactly, blanks around the record's field ignored), or 0.
int32_t FindPhysRecord(GameState& g, int32_t owner, const std::string& commodity);

// The elements, ascending, of the records whose owner field is `entity`
// (a whole number), from the list kept beside the ledger; valid until the
// ledger is next written.
const std::vector<long>& PhysRecordsOf(GameState& g, int32_t entity);

// Merges a corporation's duplicate records of one commodity: units and cost
// are added into the first record and the partner's element is emptied
// (the count stays until the ledger is compacted). Players, banks and
// insurers are left alone.
void PhysDuplcates(GameState& g, int32_t entity);

// Buys the commodity named in CommodSel for a corporation or fund and stores
// it: a quarter of its net worth (at most half its borrowing power) in
// whole units, within the position limits. Only the two crypto trusts add
// to a holding they already have. Cash short of the total is borrowed from
// the owner's bank. `mode` 2 marks a program's purchase.
void BuyPhysCommod(GameState& g, int32_t owner, int32_t mode);

// Sells units of one holding at 99% of the spot value. `element` names the
// ledger element, or 0 for the owner's holding of CommodSel. quiet 2 is a
// program's sale of `percent` of the units (20 when 0; all when that is 2
// units or fewer); quiet 0 is the player's request, which asks how many
// units to sell and shows its refusals.
void FrontSellPhysCommod(GameState& g, int32_t owner, int32_t element, int32_t quiet, float percent);

// The spot price of a commodity as headlines show it ("1,950.00" for gold);
// "" for any other name.
std::string PhysPriceText(GameState& g, const std::string& commodity);

}  // namespace tess
