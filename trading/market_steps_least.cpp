// Least versions until the funds' trading is built:
// each notes its call and changes nothing.
#include "trading/market_steps.h"

namespace tess {

void CommodFundBuys(GameState& g) { RecordCall(g, "CommodFundBuys"); }

void ETFBuyStocks(GameState& g) { RecordCall(g, "ETFBuyStocks"); }

void ReviveFunds(GameState& g) { RecordCall(g, "ReviveFunds"); }

void ETFSellMisfit(GameState& g, int32_t entity) { RecordCall(g, "ETFSellMisfit", entity); }

void ETFDropHolding(GameState& g) { RecordCall(g, "ETFDropHolding"); }

void AdjustLeverage(GameState& g) { RecordCall(g, "AdjustLeverage"); }

void NonStockFundUpkeep(GameState& g) { RecordCall(g, "NonStockFundUpkeep"); }

void BondFundMgr(GameState& g) { RecordCall(g, "BondFundMgr"); }

void ParkCashInBondFunds(GameState& g) { RecordCall(g, "ParkCashInBondFunds"); }

void CryptoTrustTrades(GameState& g) { RecordCall(g, "CryptoTrustTrades"); }

}  // namespace tess
