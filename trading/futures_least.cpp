// Least versions until the closing and transfer of an owner's futures are
// built: a position closed to raise cash or to wind an owner up is settled
// at the current price like any other close; the hedge trims, the player's
// margin call and the checks on an acquirer are not here yet.
#include "core/entity_ranges.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/contract_ledger.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"

namespace tess {

// Mode 1 stops once the cash is no longer negative, mode 2 closes every
// position; a closed element takes the ledger's last record, so it is
// looked at again.
int32_t CashInFutures(GameState& g, int32_t entity, int32_t mode, int32_t flag) {
  RecordCall(g, "CashInFutures", entity, mode, flag);
  if (mode != 1 && mode != 2) return 0;
  if (entity < 1 || entity > kMaxEntity || g.ST(entity) != 1 || IsBank(entity)) return 0;
  int32_t closed = 0;
  for (long i = 1; i <= kLedgerSize;) {
    const std::string& r = g.FuturesLedger(i);
    if (r.empty() || futures::OwnerOf(r) != entity) {
      ++i;
      continue;
    }
    const long before = StatedCount(g.FuturesLedger);
    SettleFutures(g, static_cast<int32_t>(i), flag, 0, 0);
    if (StatedCount(g.FuturesLedger) >= before) ++i;  // not settled: leave it
    ++closed;
    if (mode == 1 && g.Cash(entity) >= 0) break;
  }
  return closed;
}

int32_t FuturesMarginCall(GameState& g, int32_t player) {
  RecordCall(g, "FuturesMarginCall", player);
  return 0;
}

// The positions change owner, and their margin goes with them.
void TransferFutures(GameState& g, int32_t from, int32_t to) {
  RecordCall(g, "TransferFutures", from, to);
  bool moved = false;
  for (long i = 1; i <= kLedgerSize; ++i) {
    std::string& r = g.FuturesLedger(i);
    if (r.empty() || futures::OwnerOf(r) != from) continue;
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
