// One record of the futures ledger: commodity|owner|contracts|month|year|
// notional|unit price. Writers put numbers trimmed or in the plain number
// form, so every numeric field is read by value (a missing one reads 0);
// the commodity is read with its blanks trimmed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/game_state.h"

namespace tess::futures {

struct Record {
  std::string name;      // "OIL", "GOLD", ..., "STOCKS"
  double owner = 0;
  double contracts = 0;  // above 0 long, below 0 short
  double month = 0;
  double year = 0;
  double notional = 0;   // paid (long) or received (short) at the trade
  double price = 0;      // U.S. dollars per unit at the trade
};

Record Parse(std::string_view record);

// The owner of a record as an entity number, 0 when it names none.
int32_t OwnerOf(std::string_view record);

// The elements of the futures ledger whose records `entity` owns, in
// ledger order, from the list kept beside the ledger. Valid until the
// ledger is next written.
const std::vector<long>& RecordsOf(GameState& g, int32_t entity);

// The number 1..8 of a commodity name (blanks around it ignored, capitals
// only), 0 for any other name; found without a notice.
int32_t CommodityNumber(std::string_view name);

// The contract specification "size|unit|number" of commodity 1..8.
const char* ContractSpec(int32_t number);

// The units one contract of commodity 1..8 covers: the size of its spec.
double ContractSize(int32_t number);

// The name as orders and headlines show it: "STOCK INDEX" for "STOCKS".
std::string DisplayName(const std::string& name);

// What a position has made since its trade: value less notional for a long
// one (contracts 0 or more), notional less the value's size for a short one.
double PositionResult(double contracts, double value, double notional);

}  // namespace tess::futures
