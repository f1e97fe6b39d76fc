// The option ledger: inserting, deleting and merging records, the contracts
// a holder has on a company, the directional look-up of the insider texts and
// the sort by expiry.
//
// Deletions leave holes until the next compaction, so these scans run over
// every entry, not over the stated count plus a margin: after a takeover or a
// bankruptcy has freed many low entries, a record above such a margin would
// go unseen.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/errors.h"
#include "market/holdings.h"
#include "text/numbers.h"
#include "trading/options.h"
#include "trading/options/option_record.h"

namespace tess {
namespace {

// The sort by expiry gives up after this many comparisons, sorted or not.
constexpr long kMaxSortComparisons = 9999;

bool SameSeries(const OptionRecord& a, const OptionRecord& b) {
  return a.holder == b.holder && a.company == b.company && a.type == b.type &&
         std::abs(a.strike) == std::abs(b.strike) && a.month == b.month && a.year == b.year;
}

// Whether `added` contracts may join a record of `held` contracts: bought to
// bought, written to written, never one to the other.
bool SameDirection(double held, double added) {
  return (held > 0 && added >= 0) || held == 0 || (held < 0 && added <= 0);
}

double Cents(double money) { return text::RoundHalfEven(money * 100); }

// Stores the record in the first free entry and counts it; false when all
// entries are used.
bool Insert(Ledger& ledger, const std::string& record) {
  for (long i = 1; i <= kLedgerSize; ++i) {
    if (!ledger(i).empty()) continue;
    ledger(i) = record;
    ledger(0) = text::NumberText(LedgerStatedCount(ledger) + 1);
    return true;
  }
  return false;
}

void Delete(Ledger& ledger, long slot) {
  const double count = LedgerStatedCount(ledger);
  ledger(slot).clear();
  ledger(0) = text::NumberText(count > 0 ? count - 1 : 0);
}

// Whether the record in `a` expires after the one in `b`.
bool ExpiresLater(const std::string& a, const std::string& b) {
  const OptionRecord ra = ParseOptionRecord(a);
  const OptionRecord rb = ParseOptionRecord(b);
  return ra.year > rb.year || (ra.year == rb.year && ra.month > rb.month);
}

// Bubble sort of entries 1..count into ascending expiry; records of one
// expiry keep their order. An empty entry ends it, and so does the
// comparison budget.
//
// The single-screen edition sorts the same way. Were it to run over the
// count plus a margin, the empty entry behind the last record would end
// the sort during its first pass and leave the list unsorted, so both
// editions stop at the count.
void SortByExpiry(Ledger& ledger, long count) {
  long comparisons = 0;
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (long j = 2; j <= count; ++j) {
      if (ledger(j - 1).empty() || ledger(j).empty()) return;
      if (++comparisons > kMaxSortComparisons) return;
      if (!ExpiresLater(ledger(j - 1), ledger(j))) continue;
      std::swap(ledger(j - 1), ledger(j));
      swapped = true;
    }
  }
}

// Whether a record of the holder bets on the stock the way the sign of the
// look-up asks: up (bought call, written put) or down (written call, bought
// put).
bool BetsTheWay(const OptionRecord& r, bool up) {
  if (r.type == kCallOption) return (r.contracts > 0) == up;
  if (r.type == kPutOption) return (r.contracts < 0) == up;
  return false;
}

}  // namespace

void ContractsUpdate(GameState& g, const std::string& record, int32_t slot) {
  const std::string text = record;  // the caller may pass the entry it deletes
  Trap(
      g, "ContractsUpdate",
      [&] {
        const OptionRecord r = ParseOptionRecord(slot > 0 ? g.OptionLedger(slot) : text);
        if (slot > 0)
          Delete(g.OptionLedger, slot);
        else if (!Insert(g.OptionLedger, text))
          return;  // a full ledger: the order routines refuse earlier
        FindOptionPositions(g, ToInt32(r.holder), 0, 0, 0);
        FindOptionPositions(g, 0, ToInt32(r.company), 0, 0);
      },
      [&] { return text; }, [slot] { return slot; });
}

bool OptionRecordsMerge(const std::string& held, const std::string& added) {
  const OptionRecord a = ParseOptionRecord(held);
  const OptionRecord b = ParseOptionRecord(added);
  return SameSeries(a, b) && SameDirection(a.contracts, b.contracts);
}

bool OptionRecordMerges(const GameState& g, const std::string& record) {
  for (long i = 1; i <= kLedgerSize; ++i)
    if (!g.OptionLedger(i).empty() && OptionRecordsMerge(g.OptionLedger(i), record)) return true;
  return false;
}

int32_t MergeOptionRecord(GameState& g, const std::string& record) {
  int32_t merged = 0;
  Trap(
      g, "MergeOptionRecord",
      [&] {
        const OptionRecord add = ParseOptionRecord(record);
        for (long i = 1; i <= kLedgerSize; ++i) {
          std::string& entry = g.OptionLedger(i);
          if (entry.empty()) continue;
          const OptionRecord held = ParseOptionRecord(entry);
          if (!SameSeries(held, add) || !SameDirection(held.contracts, add.contracts)) continue;
          OptionRecord sum = add;
          sum.contracts = held.contracts + add.contracts;
          sum.strike = std::abs(add.strike);
          sum.money = (Cents(held.money) + Cents(add.money)) / 100;
          entry = OptionRecordText(sum);
          merged = 1;
          return;
        }
      },
      [&] { return record; });
  return merged;
}

int64_t OptionContractsHeld(GameState& g, int32_t holder, int32_t company, int32_t written_type,
                            int32_t type) {
  int64_t held = 0;
  Trap(
      g, "OptionContractsHeld",
      [&] {
        if (FindOptionPositions(g, holder, company, 0, 0) == 0) return;
        const bool calls_only = written_type == 1 || type == 1;
        const bool puts_only = written_type == 2 || type == 2;
        for (long i = 1; i <= kLedgerSize; ++i) {
          if (g.OptionLedger(i).empty()) continue;
          const OptionRecord r = ParseOptionRecord(g.OptionLedger(i));
          if (r.company != company || r.holder != holder) continue;
          if (written_type > 0 && r.contracts > 0) continue;
          if ((calls_only && r.type == kPutOption) || (puts_only && r.type == kCallOption)) continue;
          held += ToInt64(std::abs(r.contracts));
        }
      },
      [holder] { return "Plr =" + text::Str(holder); }, [company] { return company; });
  return held;
}

int32_t FindOptionRecord(GameState& g, int32_t holder, int32_t company) {
  int32_t result = 0;
  g.PassVal1 = 0;
  Trap(
      g, "FindOptionRecord",
      [&] {
        const int32_t c = std::abs(company);
        const int32_t slot = HoldingSlot(g, holder, c);
        result = (slot > 0 && company > 0) || (slot < 0 && company < 0) ? slot : 0;
        if (LedgerStatedCount(g.OptionLedger) <= 0) return;
        for (long i = 1; i <= kLedgerSize; ++i) {
          if (g.OptionLedger(i).empty()) continue;
          const OptionRecord r = ParseOptionRecord(g.OptionLedger(i));
          if (r.company != c || r.holder != holder || r.contracts == 0) continue;
          if (!BetsTheWay(r, company > 0)) continue;
          g.PassVal1 = company > 0 ? std::abs(r.contracts) : -std::abs(r.contracts);
          return;
        }
      },
      [holder] { return "Plr =" + text::Str(holder); }, [company] { return company; });
  return result;
}

void PackOptionLedger(GameState& g) {
  Trap(g, "PackOptionLedger", [&] {
    PakArray(g);
    const double count = std::min<double>(LedgerStatedCount(g.OptionLedger), kLedgerSize);
    if (count < 2) return;
    SortByExpiry(g.OptionLedger, static_cast<long>(count));
  });
}

}  // namespace tess
