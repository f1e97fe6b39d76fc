// The holdings tables: finding a position, telling long from short, and
// bringing the tables and the contract ledgers back into order.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Slot (1..15) of P's stock table holding Q; else the lowest free slot; else 0.
int32_t FindHoldingSlot(const GameState& g, int32_t P, int32_t Q);

// +k when slot k of P holds Q long (amount 0 or more), -k when short, 0 when
// P does not hold Q.
int32_t HoldingSlot(const GameState& g, int32_t P, int32_t Q);

// Slot of P's bond table holding issuer Q; else the highest free slot; else 0.
// Only players, banks, insurers, entity 131 and entities from 1582 on hold
// bonds there: 0 for every other holder.
int32_t FindBondSlot(const GameState& g, int32_t P, int32_t Q);

// Empties slot k of P's bond table and takes it off the count of slots in
// use (never below 0).
void EmptyBondSlot(GameState& g, int32_t P, int32_t k);

// Compacts the holdings of every active entity and the five contract ledgers,
// rewriting their counts.
void PakArray(GameState& g);

// Whether each contract ledger that packing skips as untouched since it last
// left it packed is indeed still packed. On a difference the packing forgets
// what it knew, so that the next one reads every ledger again.
bool PackedLedgersHold(GameState& g);

// Whether the entities packing passes over as already packed, and those it
// knows to be unpacked, are what a reading of every entity's slots finds.
// On a difference the packing forgets what it knew, so that the next one
// reads every entity's slots again.
bool PackedHoldingsHold(GameState& g);

// Empties the holdings of gone entities (mode 2) or of every entity in use.
void ClearArray(GameState& g, int32_t mode);

// The company in which P's long position has the highest market value, or 0.
int16_t LargestHolding(const GameState& g, int32_t P);

}  // namespace tess
