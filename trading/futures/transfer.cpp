// A liquidated company's futures positions pass to its acquirer, with the
// margin they need, when the acquirer is sound enough to carry them.
#include <string>

#include "core/errors.h"
#include "core/industry_codes.h"
#include "shell/play/headlines.h"
#include "text/strings.h"
#include "trading/contract_ledger.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"

namespace tess {
namespace {

constexpr int32_t kLowestRating = 7;  // BBB

bool Takes(const GameState& g, int32_t to, const std::string& commodity) {
  return g.IndNum(to) != kInsurerIndustry || commodity == "STOCKS";
}

void Announce(GameState& g, int32_t from, int32_t to, int32_t moved, const std::string& commodity) {
  std::string h = g.Sym(from) + " transfers futures contracts to " + g.Sym(to) + " in liquidation";
  if (moved == 1)
    h = text::Replace(h, "futures contracts", text::LCase(futures::DisplayName(commodity)) + " futures contract");
  g.Headline = h;
  AddNews(g, from, to);
}

}  // namespace

int32_t TransferFutures(GameState& g, int32_t from, int32_t to) {
  int32_t moved = 0;
  std::string record;
  Trap(
      g, "TransferFutures",
      [&] {
        MarkFuturesToMarket(g, from);
        if (g.IndNum(to) != kBankIndustry && g.CredRating(to) < kLowestRating) return;
        long double margin = 0;  // what the moved records need
        int32_t left = 0;
        std::string commodity, taken;  // of the record examined, of the last one moved
        for (long i = 1; i <= kLedgerSize; ++i) {
          record = g.FuturesLedger(i);
          if (record.empty() || futures::OwnerOf(record) != from) continue;
          commodity = futures::Parse(record).name;
          if (!Takes(g, to, commodity)) {
            ++left;
            continue;
          }
          g.FuturesLedger(i) = futures::WithOwner(record, to);
          margin += MarginRequirement(g, g.FuturesLedger(i));
          taken = commodity;
          ++moved;
        }
        if (moved == 0) return;
        // The records left behind keep the margin they need.
        if (left == 0) margin = g.CommodMargin(from);
        g.CommodMargin(to) += margin;
        g.CommodMargin(from) -= margin;
        Announce(g, from, to, moved, taken);
      },
      [&] { return record; }, [&] { return from; });
  return moved;
}

}  // namespace tess
