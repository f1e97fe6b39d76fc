// How the records of the contract ledgers (options, futures, swaps,
// physical commodities, offers) are range-checked and rewritten field by
// field. Each ledger's record type says what each of its fields may hold,
// with these, beside the code that writes them (OptionShape, futures::Shape,
// swaps::Shape, phys::Shape, OffersShape), and the saved-game reader checks
// every record it loads against the same field checks.
#pragma once

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/entity_ranges.h"
#include "setup/save_ranges.h"

namespace tess {

// How one field of a ledger record is checked.
enum class FieldKind {
  kWhole,   // a whole number within the range
  kNonZero, // a whole number within the range other than 0
  kNumber,  // a finite number within the range
  kWord,    // one of the words
  kHolder,  // an entity: a player of the game or a corporation
  kQuarter, // a quarter date within the range: a year and a tenth a quarter, .1 to .4
};

struct FieldRule {
  FieldKind kind;
  save::Range range{0, 0};
  // Words the field may hold instead of a number (for kWord: the only ones).
  std::vector<std::string_view> words{};
};

// The longest field of a record as the ledgers write it: a number of 15
// digits with a blank or sign before it, its point and an exponent
// ("-1.23456789012345E+15"), or a short word.
inline constexpr std::size_t kLongestLedgerField = 24;

// A ledger's records: their fields joined by "|", in order.
struct LedgerShape {
  std::string name;  // as the player reads it in a notice
  std::vector<FieldRule> fields;
};

// The field checks the ledgers share.
namespace fields {

inline constexpr save::Range kCompany{kFirstCorp, kMaxEntity};
// Contract and unit counts are whole numbers far below this in any game: a
// company hedges with 0.4 of its working capital, a player trades with cash
// of at most a million times the starting money; a larger count is no
// position the desks could have opened, and its value would pass every
// holder's bounds.
inline constexpr long double kMaxCount = 1e7;
inline constexpr save::Range kCount{-kMaxCount, kMaxCount};

// A position's money in its holder's unit, a player's in the currency and a
// corporation's in millions of it (what an option or a futures position
// cost): at most a player's largest amount in any currency. The reader
// holds each record to its own holder's amounts besides.
inline constexpr long double kMaxHolderMoney = save::kMaxPlayerAmount * save::kExchangeRate.hi;
inline constexpr save::Range kHolderMoney{0, kMaxHolderMoney};
// A corporation's amount in millions of any currency: a business offered,
// a swap's notional, what stored commodities cost.
inline constexpr save::Range kCorpMillions{0, save::kCorpHoldingAnyCurrency.hi};

inline const FieldRule kHolder{FieldKind::kHolder};
inline const FieldRule kCompanyNo{FieldKind::kWhole, kCompany};
inline const FieldRule kMonth{FieldKind::kWhole, {1, 12}};
inline const FieldRule kYear{FieldKind::kWhole, {1, 9999}};

}  // namespace fields

// A new text for field `field` (numbered from 1) of a record.
struct FieldText {
  long field;
  std::string text;
};

// `record` with the fields `changed` names given their new texts, and
// `fields` fields in all: the others as written, their blanks trimmed with
// `trim`, a field the record lacks empty.
std::string WithFieldTexts(std::string_view record, long fields, std::initializer_list<FieldText> changed,
                           bool trim = false);

// Writes each number field of `record` of a held range (an amount play
// carries on, such as what a store of commodities cost) that lies past an
// end of its range at that end, the other fields as they stand: what a save
// keeps, in the game and in the file alike.
void HoldAtItsEnds(const LedgerShape& shape, std::string& record);

// Raises the read error of the first field of `record` outside its rule:
// Type mismatch for a wrong field count or a field that is not a number,
// Overflow for a number too large for a double, Out of range for one
// outside its range. An empty record (a free entry) passes. `players` is
// the number of players of the game, the holders a record may name besides
// the corporations.
void CheckLedgerRecord(const LedgerShape& shape, std::string_view record, int32_t players);

}  // namespace tess
