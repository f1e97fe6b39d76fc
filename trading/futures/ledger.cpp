// The futures ledger: storing and removing records, counting an owner's
// positions and ordering them by delivery for the positions report.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/errors.h"
#include "market/holdings.h"
#include "setup/save_ranges.h"
#include "trading/contract_ledger.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"

namespace tess {
namespace {

// The sort gives up after this many comparisons, sorted or not.
constexpr long kMaxSortComparisons = 9999;

bool DeliversEarlier(const std::string& a, const std::string& b) {
  const futures::Record ra = futures::Parse(a);
  const futures::Record rb = futures::Parse(b);
  return ra.year < rb.year || (ra.year == rb.year && ra.month < rb.month);
}

}  // namespace

void FuturesUpdate(GameState& g, const std::string& record, int32_t slot) {
  const std::string text = record;  // the caller may pass the element it empties
  Trap(
      g, "FuturesUpdate",
      [&] {
        if (slot > 0)
          RemoveRecord(g.FuturesLedger, slot);
        else
          StoreRecord(g.FuturesLedger, text);  // a full ledger loses the record
      },
      [&] { return text; });
}

double MostContractsHeld(const GameState& g, int32_t holder, double value) {
  const double worth = std::fabs(value);
  if (worth == 0) return std::numeric_limits<double>::infinity();
  return std::floor(static_cast<double>(save::EntityHolding(holder, g.ExchRate).hi) / worth);
}

int32_t CountFuturesPositions(GameState& g, int32_t entity) {
  return static_cast<int32_t>(futures::RecordsOf(g, entity).size());
}

// A bubble sort over the counted records; neighbours of one delivery month
// keep their order.
void SortFuturesLedger(GameState& g) {
  Trap(g, "SortFuturesLedger", [&] {
    PakArray(g);
    Ledger& ledger = g.FuturesLedger;
    const long count = std::min<long>(StatedCount(ledger), kLedgerSize);
    long comparisons = 0;
    for (bool swapped = count >= 2; swapped;) {
      swapped = false;
      for (long j = 2; j <= count; ++j) {
        if (++comparisons > kMaxSortComparisons) return;
        if (ledger(j - 1).empty() || ledger(j).empty() || !DeliversEarlier(ledger(j), ledger(j - 1))) continue;
        std::swap(ledger(j - 1), ledger(j));
        swapped = true;
      }
    }
  });
}

}  // namespace tess
