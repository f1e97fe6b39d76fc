/*
 * Turns the holdings tables round, from what each entity holds to who holds a given entity. A
 * lookup first lets Follow bring the kept lists up to date: it compares the columns the table
 * noted with the slots last seen and moves only the holders that changed, or rebuilds everything
 * when the notes do not suffice. With the lists switched off, or for an id outside them, Survey
 * scans the whole table instead.
 */
#include "market/holder_lists.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "market/market_tables.h"

namespace tess {
namespace {

using Lists = std::vector<std::vector<int16_t>>;

// Keeps free slots (0) out of the lists and guards the indexing, as the lists have entries 0 to
// kMaxEntity.
bool Listable(long v) { return v >= 1 && v <= kMaxEntity; }

// Whether `v` is among the first `i` slots, so that each holder is listed
// once however many of its slots hold the same entity.
template <typename Id, std::size_t N>
bool SeenBefore(const std::array<Id, N>& slots, std::size_t i, Id v) {
  return std::find(slots.begin(), slots.begin() + static_cast<long>(i), v) != slots.begin() + static_cast<long>(i);
}

template <typename Id>
std::array<Id, kHoldSlots> SlotsOf(const WatchedTable2<Id>& t, long h) {
  std::array<Id, kHoldSlots> slots{};
  // Table slots count from 1 and the array from 0; slot 0 of the table is not a holding and is
  // left out.
  for (int32_t k = 1; k <= kHoldSlots; ++k) slots[static_cast<std::size_t>(k - 1)] = t(k, h);
  return slots;
}

template <typename Id>
void Rebuild(const WatchedTable2<Id>& t, Lists& lists, std::vector<std::array<Id, kHoldSlots>>& seen) {
  lists.assign(kMaxEntity + 1, {});
  seen.assign(kMaxEntity + 1, {});
  // Holders are visited in ascending order, so appending leaves each list sorted, as the binary
  // searches in Relist require.
  for (long h = 0; h <= kMaxEntity; ++h) {
    const auto slots = SlotsOf(t, h);
    seen[static_cast<std::size_t>(h)] = slots;
    for (std::size_t i = 0; i < slots.size(); ++i)
      if (Listable(slots[i]) && !SeenBefore(slots, i, slots[i])) lists[static_cast<std::size_t>(slots[i])].push_back(static_cast<int16_t>(h));
  }
}

bool Contains(const auto& slots, auto v) { return std::find(slots.begin(), slots.end(), v) != slots.end(); }

// Moves holder h between the lists of the entities its slots left and joined.
template <typename Id>
void Relist(Lists& lists, std::array<Id, kHoldSlots>& seen, const std::array<Id, kHoldSlots>& now, long h) {
  const auto holder = static_cast<int16_t>(h);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const Id v = seen[i];
    // Only real departures count: when holder 40 goes from 12 and 30 to 30 and 55, it leaves list
    // 12, joins list 55 and list 30 is untouched. A mere change of slot alters no list.
    if (!Listable(v) || SeenBefore(seen, i, v) || Contains(now, v)) continue;
    auto& list = lists[static_cast<std::size_t>(v)];
    const auto at = std::lower_bound(list.begin(), list.end(), holder);
    if (at != list.end() && *at == holder) list.erase(at);
  }
  for (std::size_t i = 0; i < now.size(); ++i) {
    const Id v = now[i];
    if (!Listable(v) || SeenBefore(now, i, v) || Contains(seen, v)) continue;
    auto& list = lists[static_cast<std::size_t>(v)];
    list.insert(std::lower_bound(list.begin(), list.end(), holder), holder);
  }
  // Must come last, since both loops compare the old slots with the new.
  seen = now;
}

// Brings the lists up to date with the columns the table noted.
template <typename Id>
void Follow(WatchedTable2<Id>& t, Lists& lists, std::vector<std::array<Id, kHoldSlots>>& seen,
            std::vector<long>& noted) {
  // TakeNoted stands first so that it is called even when the lists are still empty.
  if (!t.TakeNoted(noted) || lists.empty()) {
    Rebuild(std::as_const(t), lists, seen);
    return;
  }
  for (const long h : noted) {
    const auto now = SlotsOf(std::as_const(t), h);
    auto& before = seen[static_cast<std::size_t>(h)];
    if (now != before) Relist(lists, before, now, h);
  }
}

template <typename Id>
const std::vector<int16_t>& Survey(GameState& g, const WatchedTable2<Id>& t, int32_t held) {
  // One buffer serves stock and bond surveys alike, so the next survey overwrites this result.
  std::vector<int16_t>& list = g.Holders.surveyed;
  list.clear();
  for (long h = 0; h <= kMaxEntity; ++h)
    if (Contains(SlotsOf(t, h), static_cast<Id>(held))) list.push_back(static_cast<int16_t>(h));
  return list;
}

template <typename Id>
bool Match(const WatchedTable2<Id>& t, const Lists& lists) {
  Lists fresh;
  std::vector<std::array<Id, kHoldSlots>> seen;
  Rebuild(t, fresh, seen);
  return fresh == lists;
}

}  // namespace

const std::vector<int16_t>& StockHolders(GameState& g, int32_t held) {
  HolderLists& h = g.Holders;
  if (!h.enabled || !Listable(held)) return Survey(g, std::as_const(g.HoldCorp), held);
  Follow(g.HoldCorp, h.stock, h.stock_seen, h.noted);
  return h.stock[static_cast<std::size_t>(held)];
}

const std::vector<int16_t>& BondHolders(GameState& g, int32_t issuer) {
  HolderLists& h = g.Holders;
  if (!h.enabled || !Listable(issuer)) return Survey(g, std::as_const(g.BondHoldIssuer), issuer);
  Follow(g.BondHoldIssuer, h.bonds, h.bonds_seen, h.noted);
  return h.bonds[static_cast<std::size_t>(issuer)];
}

bool HolderListsMatch(GameState& g) {
  HolderLists& h = g.Holders;
  // Pending changes are taken in first, so that they do not count as a difference.
  Follow(g.HoldCorp, h.stock, h.stock_seen, h.noted);
  Follow(g.BondHoldIssuer, h.bonds, h.bonds_seen, h.noted);
  const bool match = Match(std::as_const(g.HoldCorp), h.stock) && Match(std::as_const(g.BondHoldIssuer), h.bonds);
  if (!match) {
    Rebuild(std::as_const(g.HoldCorp), h.stock, h.stock_seen);
    Rebuild(std::as_const(g.BondHoldIssuer), h.bonds, h.bonds_seen);
  }
  return match;
}

}  // namespace tess
