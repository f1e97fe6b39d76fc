// What the routines that buy, sell, charge and move stored commodities
// share: the fields of a ledger record (commodity|owner|units|cost), its
// standard form and the values each field may hold, the spot price of a
// commodity and the word headlines use for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/entity_ranges.h"
#include "shell/game_state.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/ledger_fields.h"

namespace tess::phys {

// The stored commodities in the order a forced sale goes through them.
inline constexpr const char* kCommodities[] = {"OIL", "GOLD", "SILVER", "WHEAT", "CORN", "BITCOIN", "ETHEREUM"};

inline double Field(std::string_view record, long n) { return text::Val(text::ParseField(record, "|", n)); }
inline std::string Name(std::string_view record) { return text::Trim(text::ParseField(record, "|", 1)); }
inline bool OwnedBy(std::string_view record, int32_t owner) { return !record.empty() && Field(record, 2) == owner; }

// A record as this code writes it: no blanks, numbers in their shortest form.
inline std::string Record(const std::string& name, int32_t owner, double units, double cost) {
  return name + "|" + text::NumberText(owner) + "|" + text::NumberText(units) + "|" + text::NumberText(cost);
}

// The record with `owner` in field 2, the other fields as written but
// for their blanks.
inline std::string WithOwner(std::string_view record, int32_t owner) {
  constexpr long kFields = 4;
  return WithFieldTexts(record, kFields, {{2, text::NumberText(owner)}}, true);
}

// The fields of a record and the values each may hold.
const LedgerShape& Shape();

// An amount in millions as the owner's cash and gains hold it: a player's
// in currency units, every other owner's in millions.
inline double OwnersMoney(int32_t owner, double millions) {
  return IsPlayer(owner) ? millions * 1000000.0 : millions;
}

inline bool IsCoin(std::string_view name) { return name == "BITCOIN" || name == "ETHEREUM"; }

// The spot price in U.S. dollars a unit of quantity (a barrel, an ounce, a
// bushel, a coin); 0 for any other name.
inline double SpotDollars(const GameState& g, std::string_view name) {
  if (name == "OIL") return 100.0 * g.OilPrice;
  if (name == "GOLD") return g.GoldPrice;
  if (name == "SILVER") return g.SilverPrice;
  if (name == "WHEAT") return g.WheatPrice;
  if (name == "CORN") return g.CornPrice;
  if (name == "BITCOIN") return g.BitcoinPrice;
  if (name == "ETHEREUM") return g.EthereumPrice;
  return 0;
}

// The quantity one unit holds: one futures contract's.
inline double UnitQuantity(std::string_view name) {
  if (name == "OIL" || name == "BITCOIN") return 1000;
  if (name == "GOLD") return 100;
  if (name == "ETHEREUM") return 10000;
  if (name == "SILVER" || name == "WHEAT" || name == "CORN") return 5000;
  return 0;
}

// The commodity as a headline names it: "gold", but "Bitcoin".
inline std::string Word(const std::string& name) {
  if (IsCoin(name)) return text::Left(name, 1) + text::LCase(text::Mid(name, 2));
  return text::LCase(name);
}

// The number of records element 0 states, within the ledger.
inline long Count(const GameState& g) {
  const double c = text::Val(g.PhysLedger(0));
  if (c < 0) return 0;
  return c > 1000 ? 1000 : static_cast<long>(c);
}

}  // namespace tess::phys
