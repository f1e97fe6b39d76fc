// One record of the futures ledger: commodity|owner|contracts|month|year|
// notional|unit price. Writers put numbers trimmed or in the plain number
// form, so every numeric field is read by value (a missing one reads 0);
// the commodity is read with its blanks trimmed. The trades, trims, closes
// and transfers compose their records here (NewRecordText, WithContracts,
// WithOwner; only the index split rewrites its records on its own), and the
// saved game's reader checks each against Shape().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game_state.h"
#include "trading/ledger_fields.h"

namespace tess::futures {

struct Record {
  std::string name;      // "OIL", "GOLD", ..., "STOCKS"
  double owner = 0;
  double contracts = 0;  // above 0 long, below 0 short
  double month = 0;
  double year = 0;
  double notional = 0;   // paid (long) or received (short) at the trade
  double price = 0;      // U.S. dollars per unit at the trade

  bool operator==(const Record&) const = default;
};

Record Parse(std::string_view record);

// A position as a trade opens it.
struct Trade {
  std::string name;       // "OIL", "GOLD", ..., "STOCKS"
  int32_t owner = 0;
  double contracts = 0;   // above 0 long, below 0 short
  int32_t month = 0;
  int32_t year = 0;
  double notional = 0;
  std::string price;      // the unit price as the quote gave it
};

// The text of the record a trade opens: the numbers in their shortest form,
// the notional with two decimals, the price as the quote gave it.
std::string NewRecordText(const Trade& t);

// The record with `contracts` in field 3 and `notional` in field 6, what is
// left of a position after part of it closes; the other fields keep their
// text as it was written, so a price written "1950.40" stays "1950.40".
std::string WithContracts(const std::string& record, double contracts, double notional);

// The record with `owner` in field 2, the other fields as written.
std::string WithOwner(const std::string& record, int32_t owner);

// The fields of a record and the values each may hold.
const LedgerShape& Shape();

// The owner of a record as an entity number, 0 when it names none.
int32_t OwnerOf(std::string_view record);

// A record read into its fields, with the two numbers the tick asks of it
// most: its owner (OwnerOf) and its commodity (CommodityNumber).
struct Row {
  Record record;
  int32_t owner = 0;
  int32_t commodity = 0;
  // False when a field holds a number too large for a double: reading the
  // text raises an overflow, and RowAt raises it where the text is read.
  bool readable = true;

  bool operator==(const Row&) const = default;
};

// Raises an overflow where a field holds a number too large for a double.
Row ParseRow(std::string_view record);

// One contract of commodity `name` for `owner`, delivering in month/year:
// what a trade values before it chooses its size.
Row OneContract(const std::string& name, int32_t owner, int32_t month, int32_t year);

// The futures ledger read into rows by element (a default row for an empty
// element). The rows follow the ledger's stamp: when it has moved, only the
// records whose text changed are read again. Valid until the ledger is next
// written.
const std::vector<Row>& Rows(const GameState& g);

// The row of element i (1..Hi of the ledger), raising the overflow that
// reading its text raises when it is not readable. Valid until the ledger is
// next written.
const Row& RowAt(const GameState& g, long i);

// The elements of the futures ledger whose records `entity` owns, in
// ledger order, kept with the rows. Valid until the ledger is next written.
const std::vector<long>& RecordsOf(const GameState& g, int32_t entity);

// Whether the kept rows of the ledger, if any, are those a fresh reading of
// every record gives; when they are not, they are dropped, to be read again.
bool RowsMatch(const GameState& g);

// The number 1..8 of a commodity name (blanks around it ignored, capitals
// only), 0 for any other name; found without a notice.
int32_t CommodityNumber(std::string_view name);

// The contract specification "size|unit|number" of commodity 1..8.
const char* ContractSpec(int32_t number);

// The units one contract of commodity 1..8 covers: the size of its spec.
double ContractSize(int32_t number);

// The name as orders and headlines show it: "STOCK INDEX" for "STOCKS".
std::string DisplayName(const std::string& name);

// The factor that carries a spot price `months` (0 or more) months forward
// at a monthly `rate`: each month compounds the rate, and from the second
// year on the rate falls to 70 percent of the year before's.
double CarryFactor(double rate, int64_t months);

// What a position has made since its trade: value less notional for a long
// one (contracts 0 or more), notional less the value's size for a short one.
double PositionResult(double contracts, double value, double notional);

}  // namespace tess::futures
