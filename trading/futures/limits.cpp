// The exchange's bounds on futures trading and the market's answer to it:
// how many more contracts an owner may hold on one side, how large one
// player order may be, and how a completed order pushes the commodity's
// trend (the coins' price at once).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/errors.h"
#include "shell/messages.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities.h"
#include "trading/commodities/draws.h"
#include "trading/contract_ledger.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"

namespace tess {
namespace {

constexpr int64_t kPlayerPositionLimit = 50000;
constexpr int64_t kOwnerPositionLimit = 1000000;
constexpr int64_t kOrderSizeLimit = 10000;

// How far an order of a commodity moves its market: the contracts that make
// one full step, and whether larger orders count only as that.
struct Depth {
  double contracts_per_step;
  bool capped;
};

Depth DepthOf(const std::string& commodity) {
  if (commodity == "OIL") return {100000, true};
  if (commodity == "BITCOIN") return {400, false};
  if (commodity == "ETHEREUM") return {1000, false};
  return {10000, true};
}

// A coin's price jumps by the push and its target moves the other way, so
// that the walk toward the target pulls the price back. A large purchase
// against a target well below the price would take the target below 0, which
// no price can follow: it stops at 0, which the next walk reads as no target
// (the price becomes it), as a game opened without one does.
void PushCoin(int32_t& price, int32_t& target, double steps) {
  const double d = 0.03 * price * steps;
  const double moved = price + d;
  target = std::max(ToInt32(target - d), 0);
  price = ToInt32(moved);
}

void Push(GameState& g, const std::string& commodity, double steps) {
  if (commodity == "OIL") commod::Add(g.OilTarget, 0.02 * g.OilPrice * steps);
  if (commodity == "GOLD") commod::Add(g.GoldTarget, 0.024 * g.GoldPrice * steps);
  if (commodity == "SILVER") commod::Add(g.SilverTarget, 0.04 * g.SilverPrice * steps);
  if (commodity == "WHEAT") commod::Add(g.WheatTarget, 0.01 * g.WheatPrice * steps);
  if (commodity == "CORN") commod::Add(g.CornTarget, 0.01 * g.CornPrice * steps);
  if (commodity == "BITCOIN") PushCoin(g.BitcoinPrice, g.BitcoinTarget, steps);
  if (commodity == "ETHEREUM") PushCoin(g.EthereumPrice, g.EthereumTarget, steps);
}

std::string FullPositionNotice(GameState& g, int32_t trader, const std::string& commodity, bool buy) {
  return std::string("Your open ") + (buy ? "long" : "short") +
         " positions in the commodity or index already equal or exceed the maximum number allowable (" +
         text::NumberText(kPlayerPositionLimit) + " contracts) under Commodity Exchange rules. No further " +
         text::LCase(futures::DisplayName(commodity)) +
         (buy ? " futures purchases are permitted for " : " futures short sales are permitted for ") +
         g.CorpName(trader) + " at this time.";
}

// The prompt's sentence on what bounded the order: the size of one order,
// or (the allowance having lowered it) the total position limit.
std::string BoundNote(int64_t limit, bool buy) {
  std::string s = buy ? "(The size of this trade is limited by the Commodity Exchange "
                      : "(Size of this trade is limited by the Commodity Exchange ";
  if (limit == kOrderSizeLimit)
    s += "transaction size limit of " + text::Trim(text::Using("* #######,", static_cast<double>(limit)));
  else
    s += std::string(buy ? "total long position size limit of " : "total short position size limit of ") +
         text::Trim(text::Using(buy ? "* ########," : "* #######,", static_cast<double>(kPlayerPositionLimit)));
  return s + " contracts.)";
}

}  // namespace

int32_t FuturesAllowance(GameState& g, int32_t owner, const std::string& commodity, const std::string& side) {
  int32_t allowed = 0;
  Trap(g, "FuturesAllowance", [&] {
    int64_t held = 0;
    const Ledger& ledger = g.FuturesLedger;
    for (const long i : futures::RecordsOf(g, owner)) {
      const std::string& r = ledger(i);
      if (text::ParseField(r, "|", 1) != commodity) continue;
      const int64_t k = ToInt64(text::Val(text::ParseField(r, "|", 3)));
      if ((side == "BUY" && k >= 0) || (side == "SELL" && k <= 0) || (side != "BUY" && side != "SELL"))
        held += std::llabs(k);
    }
    const int64_t limit = IsPlayer(owner) ? kPlayerPositionLimit : kOwnerPositionLimit;
    allowed = static_cast<int32_t>(std::max<int64_t>(limit - held, 0));
  });
  return allowed;
}

void FuturesMarketImpact(GameState& g, const std::string& commodity, int32_t direction, int64_t contracts) {
  Trap(g, "FuturesMarketImpact", [&] {
    if (commodity == "STOCKS") return;  // index futures do not move the index
    const Depth depth = DepthOf(commodity);
    const double n = depth.capped ? std::min(contracts, static_cast<int64_t>(depth.contracts_per_step)) : contracts;
    Push(g, commodity, direction * n / depth.contracts_per_step);
    CommodBands(g);
    if (g.OilTarget < 0.15) commod::Put(g.OilTarget, 0.13 + 0.06 * commod::Fraction(g));
  });
}

FuturesOrderBound FuturesOrderLimit(GameState& g, int32_t trader, const std::string& commodity,
                                    const std::string& side, int64_t funds_max) {
  FuturesOrderBound bound;
  const bool buy = side == "BUY";
  int64_t limit = kOrderSizeLimit;
  if (StatedCount(g.FuturesLedger) >= 1) {
    const int64_t allowed = FuturesAllowance(g, trader, commodity, side);
    if (allowed < 1) {
      bound.refused = true;
      std::string notice = FullPositionNotice(g, trader, commodity, buy);
      ShowMesg(g, notice);
      return bound;
    }
    limit = std::min(limit, allowed);
  }
  bound.most = std::min(funds_max, limit);
  if (bound.most < funds_max) bound.note = BoundNote(limit, buy);
  return bound;
}

}  // namespace tess
