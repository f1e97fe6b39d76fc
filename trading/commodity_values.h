// The value of futures positions and stored commodities, as valuation asks.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Sets FuturesUnreal to the unrealised gain or loss of the entity's futures
// positions, returns it and marks the positions to market.
double GetCommodPortVal(GameState& g, int32_t entity);

// Market value of the entity's stored physical commodities; an empty
// commodity text counts them all.
double PhysHoldingValue(GameState& g, int32_t entity, const std::string& commodity);

// Sells the stored physical commodities of an entity above 130 while its
// cash is negative; 1 when it sold any, else 0.
int32_t RaiseCashFromPhys(GameState& g, int32_t entity);

// Sells the stored physical commodities of the entity.
void SellLiquidatedPhys(GameState& g, int32_t entity);

// Moves a liquidated subsidiary's stored commodities to its parent.
void TransferPhysCommod(GameState& g, int32_t parent, int32_t subsidiary);

}  // namespace tess
