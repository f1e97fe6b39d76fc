#include "market/holdings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "market/model_utils.h"

namespace tess {
namespace {

constexpr int kLastBondHolder = 1583;

bool MayHoldBonds(int32_t P) { return !(P > kFirstCompany && P < 1582); }

// Packs slots 1..n so that the used ones are exactly 1..count: the highest
// used slot always moves into the lowest free one, so order is not kept.
// `move`(from, to) copies a slot and frees `from`. Returns the count.
template <typename Used, typename Move>
int32_t Compact(int32_t n, Used used, Move move) {
  int32_t s = 1;
  int32_t r = n;
  for (;;) {
    while (s <= n && used(s)) ++s;
    while (r >= 1 && !used(r)) --r;
    if (s > r) return r;
    move(r, s);
  }
}

// Packs one entity's stock or bond table: ids, amounts and costs move
// together, free slots end with amount and cost 0; `after_move`(s) runs for
// each slot filled by a move.
template <typename Ids, typename Amounts, typename Costs, typename IsUsed, typename AfterMove>
int32_t CompactHoldings(Ids& ids, Amounts& amounts, Costs& costs,
                        int32_t P, IsUsed is_used, AfterMove after_move) {
  auto used = [&](int32_t k) { return is_used(ids(k, P)); };
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (used(k)) continue;
    amounts(k, P) = 0;
    costs(k, P) = 0;
  }
  return Compact(kHoldSlots, used, [&](int32_t r, int32_t s) {
    ids(s, P) = std::exchange(ids(r, P), 0);
    amounts(s, P) = std::exchange(amounts(r, P), 0);
    costs(s, P) = std::exchange(costs(r, P), 0);
    after_move(s);
  });
}

void CompactBondSlots(GameState& g, int32_t P) {
  g.BondHoldIssuer(0, P) = CompactHoldings(
      g.BondHoldIssuer, g.BondHoldFace, g.BondHoldCost, P,
      [](int32_t issuer) { return issuer > 0; }, [](int32_t) {});
}

// A moved corporate holding with a negative cost basis may have to be
// recaptured now that it sits in another slot.
void CompactStockSlots(GameState& g, int32_t P) {
  g.HoldCorp(0, P) = static_cast<int16_t>(CompactHoldings(
      g.HoldCorp, g.HoldShares, g.HoldCost, P, [](int16_t held) { return held != 0; },
      [&](int32_t s) {
        if (g.HoldCost(s, P) < 0) RecaptureExcessLoss(g, g.HoldCorp(s, P), P);
      }));
}

// Reads through a const view and writes only what changes, so that packing
// a packed ledger leaves its stamp, and every list derived from it, alone.
// A ledger whose stamp is still the one packing left it with has not been
// written since, so it is still packed: packing it again would read a
// thousand records to change nothing.
void CompactLedger(Ledger& ledger, std::uint64_t& packed_stamp) {
  if (ledger.Stamp() == packed_stamp) return;
  const Ledger& view = ledger;
  const auto n = static_cast<int32_t>(ledger.Hi());
  const int32_t count = Compact(
      n, [&](int32_t k) { return !view(k).empty(); },
      [&](int32_t r, int32_t s) {
        ledger(s) = std::move(ledger(r));
        ledger(r).clear();
      });
  std::string stated = std::to_string(count);
  if (view(0) != stated) ledger(0) = std::move(stated);
  packed_stamp = ledger.Stamp();
}

// Whether records 1..count are used and the rest free, with the count
// stated in entry 0: what packing leaves.
bool IsPacked(const Ledger& ledger) {
  long count = 0;
  while (count < ledger.Hi() && !ledger(count + 1).empty()) ++count;
  for (long k = count + 1; k <= ledger.Hi(); ++k)
    if (!ledger(k).empty()) return false;
  return ledger(0) == std::to_string(count);
}

std::array<Ledger*, 5> PackedLedgers(GameState& g) {
  return {&g.OptionLedger, &g.FuturesLedger, &g.SwapLedger, &g.PhysLedger, &g.Offers};
}

// Whether a cost is not 0, told from its bits: a significand or an exponent
// other than 0 (the sign alone is -0). That is what `cost != 0` answers for
// every pattern, NaNs and unnormals included, without a floating-point
// comparison per cell in the scans below.
bool NonZero(const long double& cost) {
  static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended precision");
  std::uint64_t significand = 0;
  std::uint16_t sign_exponent = 0;
  std::memcpy(&significand, &cost, sizeof significand);
  std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&cost) + sizeof significand, sizeof sign_exponent);
  return significand != 0 || (sign_exponent & 0x7fff) != 0;
}

// Whether packing would rewrite entity P's slots: a free slot before a used
// one, a free slot with an amount or a cost left in it, or a stated count
// (slot 0 of the id table) that is not the number of used slots.
template <typename Ids, typename Amounts, typename Costs, typename IsUsed>
bool SlotsNeedPacking(const Ids& ids, const Amounts& amounts, const Costs& costs, long P, IsUsed is_used) {
  bool free_seen = false;
  int32_t used_count = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const bool used = is_used(ids(k, P));
    if (used ? free_seen : (amounts(k, P) != 0 || NonZero(costs(k, P)))) return true;
    free_seen |= !used;
    used_count += used;
  }
  return ids(0, P) != used_count;
}

// The same question for every entity at once. The tables lie slot by slot,
// so the check runs along whole rows and writes nothing: it reads the tables
// as fast as memory gives them.
template <typename Ids, typename Amounts, typename Costs, typename IsUsed>
std::vector<char> NeedsPacking(const Ids& ids, const Amounts& amounts, const Costs& costs, IsUsed is_used) {
  const auto n = static_cast<std::size_t>(kMaxEntity) + 1;
  std::vector<char> free_seen(n, 0), unpacked(n, 0);
  std::vector<int32_t> used_count(n, 0);
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const auto* id = ids.Row(k);
    const auto* amount = amounts.Row(k);
    const auto* cost = costs.Row(k);
    for (std::size_t P = 0; P < n; ++P) {
      const bool used = is_used(id[P]);
      unpacked[P] |= used ? free_seen[P] : (amount[P] != 0 || NonZero(cost[P]));
      free_seen[P] |= !used;
      used_count[P] += used;
    }
  }
  const auto* stated = ids.Row(0);
  for (std::size_t P = 0; P < n; ++P) unpacked[P] |= stated[P] != used_count[P];
  return unpacked;
}

bool StockUsed(int16_t held) { return held != 0; }
bool BondUsed(int32_t issuer) { return issuer > 0; }

bool StockNeedsPacking(const GameState& g, long P) {
  return SlotsNeedPacking(g.HoldCorp, g.HoldShares, g.HoldCost, P, StockUsed);
}
bool BondsNeedPacking(const GameState& g, long P) {
  return SlotsNeedPacking(g.BondHoldIssuer, g.BondHoldFace, g.BondHoldCost, P, BondUsed);
}

// The packing's own reading of the notes the six holdings tables keep of
// the columns written; the holder lists and the oversized stakes read theirs.
constexpr int kPackingConsumer = 1;

// Past this many entities to look at again, one pass along the rows of the
// tables costs less than reading so many entities' slots column by column.
constexpr std::size_t kMostRemarked = kMaxEntity / 4;

// What to look at again of an entity: its stock slots, its bond slots;
// `kListed` when it is among those to look at already.
constexpr char kStockWritten = 1, kBondsWritten = 2, kListed = 4;

// Adds the columns `t` noted for packing to those to look at, each entity
// once, with the slots (`written`) to read again; false when every column
// must be taken as changed.
template <typename T>
bool TakePackingNotes(WatchedTable2<T>& t, PackedHoldings& p, char written) {
  const bool some = t.TakeNoted(p.noted, kPackingConsumer);
  for (const long P : p.noted) {
    char& looking = p.looking[static_cast<std::size_t>(P)];
    if (!looking) p.unpacked.push_back(P);
    looking = static_cast<char>(looking | written | kListed);
  }
  return some;
}

void MarkEveryEntity(const GameState& g, PackedHoldings& p) {
  p.stock = NeedsPacking(g.HoldCorp, g.HoldShares, g.HoldCost, StockUsed);
  p.bonds = NeedsPacking(g.BondHoldIssuer, g.BondHoldFace, g.BondHoldCost, BondUsed);
  p.unpacked.clear();
  for (long P = 0; P <= kMaxEntity; ++P)
    if (p.stock[static_cast<std::size_t>(P)] || p.bonds[static_cast<std::size_t>(P)]) p.unpacked.push_back(P);
}

// Brings the marks up to date: the entities written since the last look
// are looked at again, beside those still marked; the rest kept their
// slots, so their marks stand.
void RemarkWritten(GameState& g) {
  PackedHoldings& p = g.PackedSlots;
  auto& look = p.unpacked;
  const std::size_t kept = look.size();
  p.looking.assign(kMaxEntity + 1, 0);
  for (const long P : look) p.looking[static_cast<std::size_t>(P)] = kListed;
  bool some = TakePackingNotes(g.HoldCorp, p, kStockWritten);
  some &= TakePackingNotes(g.HoldShares, p, kStockWritten);
  some &= TakePackingNotes(g.HoldCost, p, kStockWritten);
  some &= TakePackingNotes(g.BondHoldIssuer, p, kBondsWritten);
  some &= TakePackingNotes(g.BondHoldFace, p, kBondsWritten);
  some &= TakePackingNotes(g.BondHoldCost, p, kBondsWritten);
  if (!some || p.stock.empty() || look.size() - kept > kMostRemarked) return MarkEveryEntity(g, p);
  std::sort(look.begin() + static_cast<long>(kept), look.end());
  std::inplace_merge(look.begin(), look.begin() + static_cast<long>(kept), look.end());
  std::erase_if(look, [&](long P) {
    const auto at = static_cast<std::size_t>(P);
    const char written = p.looking[at];
    if (written & kStockWritten) p.stock[at] = StockNeedsPacking(g, P);
    if (written & kBondsWritten) p.bonds[at] = BondsNeedPacking(g, P);
    return !p.stock[at] && !p.bonds[at];
  });
}

void ClearSlots(GameState& g, int32_t P) {
  for (int32_t k = 0; k <= kHoldSlots; ++k) {
    g.HoldCorp(k, P) = 0;
    g.HoldShares(k, P) = 0;
    g.HoldCost(k, P) = 0;
    if (P > kLastBondHolder) continue;
    g.BondHoldIssuer(k, P) = 0;
    g.BondHoldFace(k, P) = 0;
    g.BondHoldCost(k, P) = 0;
  }
}

}  // namespace

int32_t FindHoldingSlot(const GameState& g, int32_t P, int32_t Q) {
  int32_t free_slot = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.HoldCorp(k, P) == Q) return k;
    if (g.HoldCorp(k, P) == 0 && free_slot == 0) free_slot = k;
  }
  return free_slot;
}

int32_t HoldingSlot(const GameState& g, int32_t P, int32_t Q) {
  const int32_t k = FindHoldingSlot(g, P, Q);
  if (k == 0 || Q == 0 || g.HoldCorp(k, P) != Q) return 0;
  return g.HoldShares(k, P) < 0 ? -k : k;
}

int32_t FindBondSlot(const GameState& g, int32_t P, int32_t Q) {
  if (!MayHoldBonds(P)) return 0;
  int32_t free_slot = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (Q > 0 && g.BondHoldIssuer(k, P) == Q) return k;
    if (g.BondHoldIssuer(k, P) <= 0) free_slot = k;
  }
  return free_slot;
}

void EmptyBondSlot(GameState& g, int32_t P, int32_t k) {
  g.BondHoldIssuer(k, P) = 0;
  g.BondHoldFace(k, P) = 0;
  g.BondHoldCost(k, P) = 0;
  g.BondHoldIssuer(0, P) = std::max(0, g.BondHoldIssuer(0, P) - 1);
}

void PakArray(GameState& g) {
  // Packing one entity's stock slots may clear the cost of a used slot of
  // another (a recaptured excess loss), which leaves that entity's packing
  // as it was: the marks taken before the loop stay true. What packing
  // writes is noted, so the next packing looks at those entities again.
  RemarkWritten(g);
  PackedHoldings& p = g.PackedSlots;
  std::erase_if(p.unpacked, [&](long P) {
    if (P < 1 || g.ST(P) != 1) return false;
    const auto at = static_cast<std::size_t>(P);
    if (std::exchange(p.stock[at], 0)) CompactStockSlots(g, P);
    if (P <= kLastBondHolder && std::exchange(p.bonds[at], 0)) CompactBondSlots(g, P);
    return !p.bonds[at];
  });
  const auto ledgers = PackedLedgers(g);
  for (std::size_t i = 0; i < ledgers.size(); ++i) CompactLedger(*ledgers[i], g.PackedLedgerStamps[i]);
}

bool PackedHoldingsHold(GameState& g) {
  RemarkWritten(g);
  PackedHoldings& p = g.PackedSlots;
  const PackedHoldings kept = p;
  MarkEveryEntity(g, p);
  const bool hold = kept.stock == p.stock && kept.bonds == p.bonds && kept.unpacked == p.unpacked;
  if (!hold) p.stock.clear();
  return hold;
}

bool PackedLedgersHold(GameState& g) {
  const auto ledgers = PackedLedgers(g);
  for (std::size_t i = 0; i < ledgers.size(); ++i) {
    if (ledgers[i]->Stamp() != g.PackedLedgerStamps[i] || IsPacked(*ledgers[i])) continue;
    g.PackedLedgerStamps.fill(0);
    return false;
  }
  return true;
}

void ClearArray(GameState& g, int32_t mode) {
  Trap(g, "ClearArray", [&] {
    for (int32_t P = 1; P <= kMaxEntity; ++P) {
      if (g.ST(P) == 0 || (mode == 2 && g.ST(P) == 1)) continue;
      ClearSlots(g, P);
    }
  });
}

int16_t LargestHolding(const GameState& g, int32_t P) {
  if (P <= 0 || g.ST(P) != 1) return 0;
  double best = 0;
  int16_t result = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int16_t held = g.HoldCorp(k, P);
    const int64_t amount = g.HoldShares(k, P);
    if (held < kFirstCorp || amount <= 0) continue;
    double v = static_cast<double>(amount) * g.MktValue(held);
    if (P <= kMaxPlayers) v = g.Shares(held) == 0 ? 0 : v / g.Shares(held);
    if (v > best) {
      best = v;
      result = held;
    }
  }
  return result;
}

}  // namespace tess
