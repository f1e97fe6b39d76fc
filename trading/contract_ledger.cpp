#include "trading/contract_ledger.h"

#include <utility>

#include "market/market_tables.h"
#include "text/numbers.h"

namespace tess {
namespace {

void WriteCount(Ledger& ledger, double count) { ledger(0) = text::NumberText(count); }

}  // namespace

long StatedCount(const Ledger& ledger) { return static_cast<long>(text::Fix(text::Val(ledger(0)))); }

bool StoreRecord(Ledger& ledger, const std::string& record) {
  for (long i = 1; i <= kLedgerSize; ++i) {
    if (!ledger(i).empty()) continue;
    ledger(i) = record;
    WriteCount(ledger, text::Fix(text::Val(ledger(0))) + 1);
    return true;
  }
  return false;
}

void RemoveRecord(Ledger& ledger, long slot) {
  ledger(slot).clear();
  const long count = StatedCount(ledger);
  if (count > 1 && count <= kLedgerSize && !ledger(count).empty()) {
    ledger(slot) = std::move(ledger(count));
    ledger(count).clear();
  }
  WriteCount(ledger, count > 0 ? count - 1 : 0);
}

}  // namespace tess
