// Least versions until futures are built: no position has a value of its
// own yet, so nothing moves between cash and margin, and a position closed
// goes at no value; the ledger is counted and its records removed as the
// real ones will.
#include "core/entity_ranges.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/futures.h"

namespace tess {

void MarkFuturesToMarket(GameState& g, int32_t& entity) {
  (void)entity;
  RecordCall(g, "MarkFuturesToMarket");
}

// Closing a position at no value moves no money; mode 1 stops once the
// cash is no longer negative, mode 2 closes every position.
int32_t CashInFutures(GameState& g, int32_t entity, int32_t mode, int32_t flag) {
  RecordCall(g, "CashInFutures", entity, mode, flag);
  if (mode != 1 && mode != 2) return 0;
  if (entity < 1 || entity > kMaxEntity || g.ST(entity) != 1 || IsBank(entity)) return 0;
  int32_t closed = 0;
  for (long i = kLedgerSize; i >= 1; --i) {
    if (mode == 1 && g.Cash(entity) >= 0) break;
    const std::string& r = g.FuturesLedger(i);
    if (r.empty() || text::Val(text::ParseField(r, "|", 2)) != entity) continue;
    FuturesUpdate(g, r, static_cast<int32_t>(i));
    ++closed;
  }
  return closed;
}

int32_t CountFuturesPositions(GameState& g, int32_t entity) {
  int32_t count = 0;
  for (long i = 1; i <= kLedgerSize; ++i) {
    const std::string& r = g.FuturesLedger(i);
    if (!r.empty() && text::Val(text::ParseField(r, "|", 2)) == entity) ++count;
  }
  return count;
}

int32_t FuturesMarginCall(GameState& g, int32_t player) {
  RecordCall(g, "FuturesMarginCall", player);
  return 0;
}

void FuturesUpdate(GameState& g, const std::string& record, int32_t slot) {
  (void)record;
  if (slot < 1 || slot > kLedgerSize || g.FuturesLedger(slot).empty()) return;
  long last = kLedgerSize;
  while (last > slot && g.FuturesLedger(last).empty()) --last;
  g.FuturesLedger(slot) = last > slot ? g.FuturesLedger(last) : std::string();
  if (last > slot) g.FuturesLedger(last).clear();
  const double count = text::Val(g.FuturesLedger(0));
  if (count > 0) g.FuturesLedger(0) = text::Str(static_cast<int32_t>(count - 1));
}

// The positions change owner, and their margin goes with them.
void TransferFutures(GameState& g, int32_t from, int32_t to) {
  RecordCall(g, "TransferFutures", from, to);
  bool moved = false;
  for (long i = 1; i <= kLedgerSize; ++i) {
    std::string& r = g.FuturesLedger(i);
    if (r.empty() || text::Val(text::ParseField(r, "|", 2)) != from) continue;
    const auto a = r.find('|');
    const auto b = r.find('|', a + 1);
    r = r.substr(0, a + 1) + text::Trim(text::Str(to)) + (b == std::string::npos ? "" : r.substr(b));
    moved = true;
  }
  if (!moved) return;
  g.CommodMargin(to) += g.CommodMargin(from);
  g.CommodMargin(from) = 0;
  g.Headline = g.Sym(from) + " transfers futures contracts to " + g.Sym(to) + " in liquidation";
  AddNews(g, 0, 0);
}

}  // namespace tess
