// Steps of futures, commodities, swaps and funds that run at set ticks of
// the quarter's pass, each testing its own conditions and posting its own
// headlines.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Corporations hedge their commodity needs with futures.
void HedgeFutures(GameState& g);
// Stored commodities of failed owners are sold (entity 0: all).
void PhysLiquidations(GameState& g, int32_t entity);
// The fund's performance review and its manager's fee.
void Performance(GameState& g, int32_t entity);
// Storage and insurance of stored commodities are charged.
void ChargeStorageCosts(GameState& g);
// Futures of the expiring month are settled.
void FuturesExpiry(GameState& g);
// Corporations may enter interest-rate swaps.
void CreateSwaps(GameState& g);
// Funds are held to their diversification limits.
void Check300Rule(GameState& g);
// The commodity fund rebalances its contracts.
void CommodFundBuys(GameState& g);
// Commodity trends may turn: a market whose monthly highs (lows) stayed well
// above (below) its reference level for most of five years gets a new
// target below (above) it.
void TrendReversalCheck(GameState& g);
// Index funds buy the stocks of their index.
void ETFBuyStocks(GameState& g);
// Liquidated funds may open again.
void ReviveFunds(GameState& g);
// The fund sells holdings that no longer fit it.
void ETFSellMisfit(GameState& g, int32_t entity);
// Index funds drop a holding.
void ETFDropHolding(GameState& g);
// Commodity and market headlines.
void MarketHeadlines(GameState& g);
// A random commodity shock.
void CommodShocks(GameState& g);
// Leveraged funds rebalance.
void AdjustLeverage(GameState& g);
// Bond, commodity and cryptocurrency funds are kept up.
void NonStockFundUpkeep(GameState& g);
// The bond funds' managers trade.
void BondFundMgr(GameState& g);
// The tick's corporation parks spare cash in bond funds.
void ParkCashInBondFunds(GameState& g);
// The cryptocurrency trusts trade.
void CryptoTrustTrades(GameState& g);

}  // namespace tess
