// One record of the option ledger: eight numbers joined by "|" (company,
// type, holder, contracts, strike, month, year, money). Writers put the
// numbers either trimmed or with the leading blank of the plain number form,
// so every field is read by its numeric value; a field that is missing or not
// a number reads as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/table.h"
#include "trading/ledger_fields.h"

namespace tess {

inline constexpr int32_t kCallOption = 1;
inline constexpr int32_t kPutOption = 2;
inline constexpr int kSharesPerContract = 100;
inline constexpr long kOptionFields = 8;

struct OptionRecord {
  double company = 0;
  double type = 0;       // 1 call, 2 put
  double holder = 0;
  double contracts = 0;  // > 0 bought, < 0 written
  double strike = 0;     // readers take its absolute value
  double month = 0;
  double year = 0;
  double money = 0;      // paid for a bought record, received for a written one
};

// The fields of a record by value, field by field.
OptionRecord ParseOptionRecord(std::string_view record);

// Which fields a writer puts trimmed, without the leading blank of the
// plain number form: the order routines trim the company, and the money of
// a written record or of what a sale leaves; the station trims every field.
enum OptionTrim : unsigned {
  kTrimNone = 0,
  kTrimCompany = 1,
  kTrimMoney = 2,
  kTrimAll = ~0u,
};

// The record text, every field in the plain number form (leading blank for
// a number that is not negative, the form the merge writes) but those
// `trimmed` names.
std::string OptionRecordText(const OptionRecord& r, unsigned trimmed = kTrimNone);

// The fields of a record and the values each may hold.
const LedgerShape& OptionShape();

// The number of records as entry 0 of a ledger states it.
double LedgerStatedCount(const Ledger& ledger);

}  // namespace tess
