#include "trading/contract_ledger.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "market/market_tables.h"
#include "text/numbers.h"

namespace tess {
namespace {

void WriteCount(Ledger& ledger, double count) { ledger(0) = text::NumberText(count); }

}  // namespace

// Every valuation asks for the counts, which change only with their
// ledgers: the last few counts read are kept by the ledger's stamp, which no
// two ledgers share.
long StatedCount(const Ledger& ledger) {
  struct Known {
    std::uint64_t stamp = 0;  // no ledger has stamp 0
    long count = 0;
  };
  thread_local std::array<Known, 4> known;
  thread_local std::size_t next = 0;
  for (const Known& k : known)
    if (k.stamp == ledger.Stamp()) return k.count;
  const long count = static_cast<long>(text::Fix(text::Val(ledger(0))));
  known[next] = {ledger.Stamp(), count};
  next = (next + 1) % known.size();
  return count;
}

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
