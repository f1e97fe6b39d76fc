// Commodity contracts, futures prices and the futures ledger: what a contract
// covers, what it costs for a delivery month, the records of the open
// positions, their daily margin, their expiry and settlement, the quote
// table a player picks a month from, and the exchange's position limits.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

namespace futures {
struct Row;
}

// The deposit a futures position holds with its owner's margin: 5 % of its
// contract value, put up when it opens and returned when it closes.
inline constexpr double kFuturesDeposit = 0.05;

// The price a futures order trades at beside the futures price that values
// the position: a purchase pays the asked price, 1 % above it; a short sale
// gets the bid, 1 % below.
struct QuoteSide {
  const char* word;       // "asked" or "bid"
  double factor;          // of the futures price
  const char* direction;  // "above" or "below" the futures price
};
inline constexpr QuoteSide kAskedSide{"asked", 1.01, "above"};
inline constexpr QuoteSide kBidSide{"bid", 0.99, "below"};
// The side of a quote table's mode: 1 buys, any other sells.
inline constexpr const QuoteSide& QuoteSideOf(int32_t mode) { return mode == 1 ? kAskedSide : kBidSide; }

// ---- Contracts and prices ----

// "size|unit|number" of a commodity named by its upper-case name (blanks
// around it ignored): "100|ounce|2" for "GOLD". Any other name shows a
// diagnostic box naming `mode` (each caller passes its own number) and
// gives "ERROR".
std::string GetCommodData(GameState& g, const std::string& name, int32_t mode);

// The futures price of one unit for delivery in month/year, two decimals
// ("1950.40"); "0.00" for the coins, "ERROR" for an unknown name. Clamps the
// commodity's carry in place while a game runs and writes the spot price
// into the market prices window's label.
std::string GetCommodPrice(GameState& g, const std::string& name, int32_t month, int32_t year, int32_t diag);

// The number GetCommodPrice's text reads as (0 for "ERROR" or a failed
// reckoning), with the same effects, reckoned without the text.
double CommodPriceValue(GameState& g, const std::string& name, int32_t month, int32_t year, int32_t diag);

// The current value of a futures-ledger record in the game currency: units
// for a player owner, millions for any other; negative for a short record,
// 0 for an unknown commodity.
double FuturesValue(GameState& g, const std::string& record);
// The same for a record already read into its fields.
double FuturesValue(GameState& g, const futures::Row& row);
// The most contracts of one record of `holder`, each worth `value`, whose
// worth its holder's amounts hold (what a saved game keeps of a position):
// a holder's cash carried past its top within the pass buys no more.
// Unbounded for a contract worth nothing.
double MostContractsHeld(const GameState& g, int32_t holder, double value);

// ---- The ledger ----

// Slot 0 or below stores the record in the first free element (a full
// ledger stores nothing); slot k above 0 empties element k and moves the
// record at the end of the count into it.
void FuturesUpdate(GameState& g, const std::string& record, int32_t slot);

// The number of FuturesLedger records that `entity` owns (field 2).
int32_t CountFuturesPositions(GameState& g, int32_t entity);

// Compacts the ledgers, then orders the futures records by delivery year
// and month, earliest first (records of one month keep their order).
void SortFuturesLedger(GameState& g);

// ---- Margin, settlement and results ----

// The margin one record needs: 5 percent of its notional plus its loss so
// far (less its profit); 0 for a commodity nobody can price.
long double MarginRequirement(GameState& g, const std::string& record);
long double MarginRequirement(GameState& g, const futures::Row& row);

// Sets the commodity margin of `entity` (0 or below: of every entity) to 5
// percent of its positions' notional plus their accrued losses, moving the
// difference between Cash and CommodMargin.
void MarkFuturesToMarket(GameState& g, int32_t& entity);

// Closes ledger element `slot` at the current futures price, pays the
// result into the owner's cash, books it and announces it. notify 0 keeps
// the headline back (not for the current player); noFee 0 charges the
// commission.
void SettleFutures(GameState& g, int32_t slot, int32_t notify, int32_t noFee, int32_t mode);

// Books a realised futures or stored-commodity result of `entity`: a
// player's capital gains, a hedging corporation's operating profit or any
// other corporation's extraordinary items, with a headline for those who
// care. Mode 0 forced close, 1 trade or settlement, 2 and 3 physical sales.
void ReclassGain(GameState& g, double gain, int32_t entity, const std::string& commodity, int32_t mode);

// ---- The quote table and the exchange's limits ----

// Shows the spot price and 60 delivery months of the commodity and returns
// the month picked as " month|year|price" (price 1% above the futures price
// for mode 1, 1% below for mode 2), "1" for the spot line, "" when closed
// without a pick and "ERROR" for an unknown commodity.
std::string FutureSelect(GameState& g, const std::string& commodity, int32_t mode);

// The contracts `owner` may still add on one side ("BUY" long, "SELL"
// short) of a commodity: 50,000 for a player, 1,000,000 for any other owner,
// less what it holds; never below 0.
int32_t FuturesAllowance(GameState& g, int32_t owner, const std::string& commodity, const std::string& side);

// A completed order of `contracts` pushes the commodity's trend target (the
// coins' price itself) up for direction +1, down for -1; index futures move
// nothing.
void FuturesMarketImpact(GameState& g, const std::string& commodity, int32_t direction, int64_t contracts);

// The most contracts one player order may have: `funds_max` bounded by the
// exchange's transaction size and position limits. `refused` is set with
// the notice shown when the position on that side is already full; `note`
// gets the prompt's sentence when the exchange, not the funds, set the bound.
struct FuturesOrderBound {
  int64_t most = 0;
  bool refused = false;
  std::string note;
};
FuturesOrderBound FuturesOrderLimit(GameState& g, int32_t trader, const std::string& commodity,
                                    const std::string& side, int64_t funds_max);

// ---- Closing and moving positions of an owner ----

// Closes or trims the futures positions of an active entity other than a
// bank, passing `settle` on to SettleFutures: mode 1 closes one at a time
// until its cash is no longer negative (at least one, whatever the cash),
// mode 2 closes all of them, mode 3 trims a hedging company's hedge
// positions by how far off their delivery is (and closes its positions
// under 5 contracts), mode 4 trims a fund's hedge positions by 3 percent.
// Returns the number of records closed or trimmed; 0 when none was.
int32_t CashInFutures(GameState& g, int32_t entity, int32_t mode, int32_t settle);

// The margin call of a player with negative cash and open futures: the
// player closes positions picked from the positions report, one order at a
// time, until the cash is covered or the margin account is empty; closing
// the report without a pick has the positions closed by force. 1 after a
// forced close, else 0.
int32_t FuturesMarginCall(GameState& g, int32_t player);

// Hands the futures positions of a liquidated company to its acquirer, a
// bank or a company rated BBB or better (an insurer takes only index
// futures), with the margin those positions need. Returns the number of
// records moved.
int32_t TransferFutures(GameState& g, int32_t from, int32_t to);

}  // namespace tess
