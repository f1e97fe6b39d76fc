// Steps of futures, commodities, swaps and funds that run at set ticks of
// the quarter's pass, each testing its own conditions and posting its own
// headlines.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The corporation of the tick (COCNT) may open a futures position that
// hedges its business or speculates on its commodity.
void HedgeFutures(GameState& g);
// A corporation or the commodity fund sells stored commodities whose market
// runs high and buys one whose market runs low; entity 0 lets the routine
// choose. -1 sold, 1 bought, 0 nothing.
int32_t PhysLiquidations(GameState& g, int32_t entity);
// The fund's performance review and its manager's fee.
void Performance(GameState& g, int32_t entity);
// Storage and insurance of stored commodities are charged for the month,
// and stored grain shrinks.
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
// Markets turn against a rich human player's large futures positions, with
// a headline.
void MarketHeadlines(GameState& g);
// Random shocks: a flag is set, and on a later run its market soars or
// collapses by 10 to 15%.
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
