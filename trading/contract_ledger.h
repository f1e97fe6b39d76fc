// Storing and removing records of the futures and physical-commodity
// ledgers, which keep their records in elements 1..count: a new record takes
// the first free element, and a removed one is replaced by the record at the
// end of the count. Element 0 holds the count as a number text.
#pragma once

#include <string>

#include "core/table.h"

namespace tess {

// Stores the record in the first free element 1..1000 and counts it; false,
// with nothing stored, when every element is in use.
bool StoreRecord(Ledger& ledger, const std::string& record);

// Empties element `slot` (1..1000), moves the record at the end of the count
// into it and counts one record less (never below 0).
void RemoveRecord(Ledger& ledger, long slot);

// The number of records as element 0 states it (0 when it is empty).
long StatedCount(const Ledger& ledger);

}  // namespace tess
