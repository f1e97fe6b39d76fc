#include "market/holdings.h"

#include <algorithm>
#include <string>
#include <utility>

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
template <typename Ids, typename Amounts, typename IsUsed, typename AfterMove>
int32_t CompactHoldings(Ids& ids, Amounts& amounts, Table2<long double>& costs,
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

void CompactLedger(Ledger& ledger) {
  const auto n = static_cast<int32_t>(ledger.Hi());
  const int32_t count = Compact(
      n, [&](int32_t k) { return !ledger(k).empty(); },
      [&](int32_t r, int32_t s) {
        ledger(s) = std::move(ledger(r));
        ledger(r).clear();
      });
  ledger(0) = std::to_string(count);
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

int32_t FindHoldingSlot(GameState& g, int32_t P, int32_t Q) {
  int32_t free_slot = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.HoldCorp(k, P) == Q) return k;
    if (g.HoldCorp(k, P) == 0 && free_slot == 0) free_slot = k;
  }
  return free_slot;
}

int32_t HoldingSlot(GameState& g, int32_t P, int32_t Q) {
  const int32_t k = FindHoldingSlot(g, P, Q);
  if (k == 0 || Q == 0 || g.HoldCorp(k, P) != Q) return 0;
  return g.HoldShares(k, P) < 0 ? -k : k;
}

int32_t FindBondSlot(GameState& g, int32_t P, int32_t Q) {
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
  for (int32_t P = 1; P <= kMaxEntity; ++P) {
    if (g.ST(P) != 1) continue;
    CompactStockSlots(g, P);
    if (P <= kLastBondHolder) CompactBondSlots(g, P);
  }
  for (Ledger* ledger : {&g.OptionLedger, &g.FuturesLedger, &g.SwapLedger, &g.PhysLedger, &g.Offers})
    CompactLedger(*ledger);
}

void ClearArray(GameState& g, int32_t mode) {
  Trap(g, "ClearArray", [&] {
    for (int32_t P = 1; P <= kMaxEntity; ++P) {
      if (g.ST(P) == 0 || (mode == 2 && g.ST(P) == 1)) continue;
      ClearSlots(g, P);
    }
  });
}

int16_t LargestHolding(GameState& g, int32_t P) {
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
