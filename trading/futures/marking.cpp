// Marking futures to market: each owner's commodity margin account holds 5
// percent of its positions' notional plus the losses accrued on them, so a
// loss is drawn from cash as it accrues and a profit is paid into cash; the
// valuation reads the unrealised result.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/entity_ranges.h"
#include "core/errors.h"
#include "platform/ui.h"
#include "text/numbers.h"
#include "trading/commodity_values.h"
#include "trading/contract_ledger.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"

namespace tess {
namespace {

// Moves money between cash and the margin account so that the account
// holds `needed`.
void SettleMargin(GameState& g, int32_t entity, long double needed) {
  // Most owners need nothing and hold nothing (both +0): moving 0 would
  // leave cash and margin as they are.
  if (needed == 0 && g.CommodMargin(entity) == 0 && !std::signbit(needed) && !std::signbit(g.CommodMargin(entity)))
    return;
  const long double d = needed - g.CommodMargin(entity);
  g.Cash(entity) -= static_cast<double>(d);
  // The account takes `needed` itself: adding the rounded difference can
  // miss it by a bit, and the next marking (the one before every save, say)
  // would then move it again, so a save and its reopened game's save differ.
  g.CommodMargin(entity) = needed;
}

// The element under way (0 before the first), whose record the diagnostic
// shows.
void MarkOne(GameState& g, int32_t entity, long& current) {
  long double needed = 0;
  for (const long i : futures::RecordsOf(g, entity)) {
    current = i;
    needed += MarginRequirement(g, futures::RowAt(g, i));
  }
  SettleMargin(g, entity, needed);
}

// Every owner at once; an owner without records gets its whole balance back.
void MarkAll(GameState& g, long& current) {
  std::array<long double, kMaxEntity + 1> needed{};
  const Ledger& ledger = g.FuturesLedger;
  for (long i = 1; i <= kLedgerSize; ++i) {
    if (ledger(i).empty()) continue;
    current = i;
    const futures::Row& row = futures::RowAt(g, i);
    needed[static_cast<size_t>(row.owner)] += MarginRequirement(g, row);
  }
  for (int32_t e = 1; e <= kMaxEntity; ++e)
    if (needed[static_cast<size_t>(e)] != g.CommodMargin(e)) SettleMargin(g, e, needed[static_cast<size_t>(e)]);
}

}  // namespace

// A record of a commodity nobody can price needs no margin, so its deposit
// goes back to the owner rather than a made-up result.
long double MarginRequirement(GameState& g, const std::string& record) {
  futures::Row row;
  row.record = futures::Parse(record);
  row.commodity = futures::CommodityNumber(row.record.name);
  return MarginRequirement(g, row);
}

long double MarginRequirement(GameState& g, const futures::Row& row) {
  if (row.commodity == 0) return 0;
  const double v = FuturesValue(g, row);
  const double n = row.record.notional;
  return v > 0 ? n - v + kFuturesDeposit * n : std::fabs(v) - n + kFuturesDeposit * n;
}

void MarkFuturesToMarket(GameState& g, int32_t& entity) {
  long current = 0;
  Trap(
      g, "MarkFuturesToMarket",
      [&] {
        if (entity > 0)
          MarkOne(g, entity, current);
        else
          MarkAll(g, current);
      },
      [&] { return current == 0 ? std::string() : std::as_const(g.FuturesLedger)(current); }, [&] { return entity; });
}

double GetCommodPortVal(GameState& g, int32_t entity) {
  g.FuturesUnreal = 0;
  long top = 0, element = 0;
  double result = 0, total = 0;
  const auto diagnostic = [&] {
    return "  TopVal =" + text::Str(static_cast<int32_t>(top)) + "  N1=" + text::Str(static_cast<int32_t>(element)) +
           "  Z## =" + text::Str(result);
  };
  const bool ok = Trap(
      g, "GetCommodPortVal",
      [&] {
        if (StatedCount(g.FuturesLedger) == 0) return;
        top = std::min<long>(StatedCount(g.FuturesLedger) + 50, kLedgerSize);
        for (const long i : futures::RecordsOf(g, entity)) {
          if (i > top) break;
          element = i;
          const futures::Row& row = futures::RowAt(g, i);
          if (row.commodity == 0) continue;  // no price, no result
          const double v = FuturesValue(g, row);
          result = v > 0 ? v - row.record.notional : row.record.notional - std::fabs(v);
          g.FuturesUnreal += result;
        }
        element = top + 1;
        total = g.FuturesUnreal;
        MarkFuturesToMarket(g, entity);
      },
      diagnostic, [&] { return entity; });
  if (!ok) g.ui().MessageBox({diagnostic(), g.ProgTitle});
  return total;
}

}  // namespace tess
