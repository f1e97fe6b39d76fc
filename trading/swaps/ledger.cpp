// The swap ledger's bookkeeping: the quarter's payment totals, an entity's
// notionals and counterparty, free elements, and the swaps that end or
// change hands when a party goes bankrupt, is liquidated into its parent or
// when the long government bond becomes the short one.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "core/entity_ranges.h"
#include "market/holdings.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/swaps.h"
#include "trading/swaps/swap_record.h"

namespace tess {
namespace {

// Elements 996 to 1000 are still swept by the loops below but never handed out. Once the first 995
// are taken, FreeSwapSlot gives 0 and CreateSwaps drops the swap it has drafted.
constexpr long kLastFreeSwapSlot = 995;

// Runs `f`(element, record) for every element 1..1000 that holds a record.
// Each record is a copy: `f` may change the ledger.
template <typename F>
void EachRecord(GameState& g, F&& f) {
  for (long i = 1; i <= kLedgerSize; ++i) {
    if (std::as_const(g.SwapLedger)(i).empty()) continue;
    // The records are fetched anew for each element because `f` may have rewritten the ledger in
    // the step before; the copy keeps `r` usable after `f` clears or replaces its own element.
    const swaps::Record r = swaps::Records(g)[static_cast<std::size_t>(i)];
    f(i, r);
  }
}

std::string EntityDiagnostic(int32_t e) { return "X& =" + text::Str(e); }

// The record with `from` replaced by `to` in its party field.
std::string Rewritten(const std::string& text, const swaps::Record& r, int32_t from, int32_t to) {
  const int32_t long_party = r.long_party == from ? to : r.long_party;
  const int32_t short_party = r.short_party == from ? to : r.short_party;
  return swaps::WithParties(text, long_party, short_party);
}

}  // namespace

// SwapSettlement clears the totals before it books, so they stay readable from one quarter close
// until the next begins.
double SwapPayAccum(GameState& g, int32_t entity, int32_t op, double amount) {
  double total = 0;
  Trap(
      g, "SwapPayAccum",
      [&] {
        if (op == 0 && entity == 0) g.SwapPayments.Clear();
        // Each amount is rounded before it is added, while Book moves the unrounded pay in cash:
        // two payments of 0.4 leave a total of 0, not 1.
        if (op == 1) g.SwapPayments(entity) += ToInt64(amount);
        if (op == 2) total = static_cast<double>(g.SwapPayments(entity));
      },
      [&] { return EntityDiagnostic(entity) + "  Z1## =" + text::Str(amount); },
      [entity] { return entity; });
  return total;
}

// An entity that is long 300 and short 100 gets 400 in mode 0 and 200 in any other mode.
// CreateSwaps relies on mode 0 being 0 only for an entity without swaps, since a net position can
// cancel out to 0.
int64_t SwapNotional(GameState& g, int32_t entity, int32_t mode) {
  int64_t sum = 0;
  Trap(
      g, "SwapNotional",
      [&] {
        EachRecord(g, [&](long, const swaps::Record& r) {
          const int64_t n = ToInt64(r.notional);
          if (mode == 0 && r.Party(entity)) sum += n;
          if (mode != 0 && r.long_party == entity) sum += n;
          if (mode != 0 && r.short_party == entity) sum -= n;
        });
      },
      [&] { return EntityDiagnostic(entity); }, [entity] { return entity; });
  return sum;
}

int32_t SwapCounterparty(GameState& g, int32_t entity) {
  int32_t other = 0;
  int32_t found = 0;
  std::string last;
  Trap(
      g, "SwapCounterparty",
      [&] {
        EachRecord(g, [&](long i, const swaps::Record& r) {
          if (!r.Party(entity)) return;
          last = std::as_const(g.SwapLedger)(i);
          other = r.Other(entity);
          ++found;
        });
      },
      [&] { return EntityDiagnostic(entity) + " K$ =" + last; }, [entity] { return entity; });
  // With several swaps `other` holds just the last one's party, so the count decides whether it
  // means anything.
  return found == 1 ? other : 0;
}

int32_t FreeSwapSlot(GameState& g) {
  int32_t slot = 0;
  Trap(
      g, "FreeSwapSlot",
      [&] {
        // Compacting can move records, so the returned element should be filled before the ledger
        // is compacted again.
        PakArray(g);
        for (long i = 1; i <= kLastFreeSwapSlot && slot == 0; ++i)
          if (g.SwapLedger(i).empty()) slot = static_cast<int32_t>(i);
      },
      [&] { return "SLOT =" + text::Str(slot); });
  return slot;
}

int32_t CancelSwaps(GameState& g, int32_t entity, int32_t mode) {
  int32_t result = 0;
  Trap(
      g, "CancelSwaps",
      [&] {
        for (long i = 1; i <= kLedgerSize; ++i) {
          if (g.SwapLedger(i).empty() || !swaps::Parse(g.SwapLedger(i)).Party(entity)) continue;
          // A query stops at the first match, before the news and the compaction, and leaves the
          // ledger unchanged.
          if (mode != 1) {
            result = 1;
            return;
          }
          // The element is only emptied here; compacting inside the loop could shift an unexamined
          // record to an index already passed.
          g.SwapLedger(i).clear();
          g.Headline = "All interest rate swap contracts of " + g.Sym(entity) + " were canceled in bankruptcy";
        }
        AddNews(g, 0, 0);
        PakArray(g);
      },
      [&] { return "J& = " + text::Str(entity); }, [entity] { return entity; });
  return result;
}

void TransferSwaps(GameState& g, int32_t from, int32_t to) {
  Trap(
      g, "TransferSwaps",
      [&] {
        bool moved = false;
        EachRecord(g, [&](long i, const swaps::Record& r) {
          if (!r.Party(from)) return;
          if (r.Other(from) == to) {
            g.SwapLedger(i).clear();  // the swap ends inside the group
            return;
          }
          // Only the party fields change; rate, basis, dates and notional carry over to the new
          // party.
          g.SwapLedger(i) = Rewritten(g.SwapLedger(i), r, from, to);
          moved = true;
        });
        if (moved) {
          g.Headline = "All interest rate swaps of " + g.Sym(from) + " have been transferred to " + g.Sym(to);
          AddNews(g, 0, 0);
          // The inner call reads the total of `from`, and the outer one adds it to that of `to`:
          // 30 and 12 give `to` 42.
          SwapPayAccum(g, to, 1, SwapPayAccum(g, from, 2, 0));
        }
        PakArray(g);
      },
      [&] { return "TGT& = " + text::Str(from); }, [from] { return from; });
}

// This edits the record text directly. The basis is the fourth of seven fields, so it has a bar on
// both sides: "12|40|6.25|L|2001.3|2003.3|500" keeps its agreed fixed rate and dates, and only the
// L becomes S.
void RebaseSwapsToShort(GameState& g) {
  Trap(g, "RebaseSwapsToShort", [&] {
    for (long i = 1; i <= kLedgerSize; ++i)
      if (g.SwapLedger(i).find("|L|") != std::string::npos)
        g.SwapLedger(i) = text::Replace(g.SwapLedger(i), "|L|", "|S|");
  });
}

}  // namespace tess
