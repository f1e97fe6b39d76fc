// Delivery and settlement of futures: three times a quarter the month's
// contracts reach delivery and are closed in cash at the current futures
// price; an order's whole-position close settles the same way, with the
// commission.
#include <cmath>
#include <string>
#include <utility>

#include "core/entity_ranges.h"
#include "core/errors.h"
#include "market/holdings.h"
#include "market/projected_earnings.h"
#include "shell/clock.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/contract_ledger.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"
#include "trading/market_steps.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

constexpr long kLongestSettlement = 75;

// The commission of one futures order, 35 U.S. dollars, in the owner's
// money: currency units for a player, millions for any other owner.
double Fee(const GameState& g, int32_t owner) {
  const double fee = 35.0 * g.ExchRate;
  return IsPlayer(owner) ? fee : fee * 0.000001;
}

// A delivery month as a number that orders months: year + month / 100.
float DeliveryStamp(double month, double year) { return static_cast<float>(month * 0.01 + year); }

// Who hears of a settlement at expiry: the selected company, the player at
// the screen and every player.
int32_t ExpiryNotice(const GameState& g, int32_t owner) {
  return owner == g.Selected || owner == g.ActivePlayer || owner < kFirstCorp ? 1 : 0;
}

// A record the game cannot price is not paid out at any figure: it is
// removed, its deposit goes back to the owner, and the error is reported.
void DropUnpriced(GameState& g, int32_t slot, int32_t owner) {
  FuturesUpdate(g, "", slot);
  if (owner > 0) MarkFuturesToMarket(g, owner);
  Raise(kErrIllegalCall, "no futures price: the record is removed unsettled");
}

void SettlementHeadline(GameState& g, const futures::Record& r, int32_t owner, double value,
                        const std::string& price, int32_t notify) {
  if (notify == 0) return;
  if (HeadlineListed(g, "settled @") == 1 && PlayerWithStake(g, owner) == 0) return;
  std::string h = g.Sym(owner) + text::Str(ToInt32(r.month)) + "/" + text::NumberText(r.year) + " " +
                  (value < 0 ? "(short) " : "") + text::LCase(futures::DisplayName(r.name)) +
                  " futures contract settled @ $" + price + ".";
  if (static_cast<long>(h.size()) > kLongestSettlement || IsPlayer(owner)) h = text::Replace(h, " contract", "");
  if (static_cast<long>(h.size()) > kLongestSettlement) return;
  g.Headline = h;
  AddNews(g, 0, 0);
}

}  // namespace

void SettleFutures(GameState& g, int32_t slot, int32_t notify, int32_t noFee, int32_t /*mode*/) {
  std::string record, display;
  int32_t owner = 0;
  Trap(
      g, "SettleFutures",
      [&] {
        record = g.FuturesLedger(slot);
        const futures::Record r = futures::Parse(record);
        display = futures::DisplayName(r.name);
        owner = futures::OwnerOf(record);
        if (owner == g.PLAYER) notify = 1;
        const std::string price = GetCommodPrice(g, r.name, ToInt32(r.month), ToInt32(r.year), 6);
        if (price == "ERROR" || owner == 0) return DropUnpriced(g, slot, owner);
        MarkFuturesToMarket(g, owner);
        const double v = FuturesValue(g, record);
        const double c = noFee == 0 ? Fee(g, owner) : 0;
        double basis = v > 0 ? r.notional + c : r.notional - c;
        if (v < 0) basis = -basis;
        const double gain = v - basis;
        g.Cash(owner) += gain;
        // The result booked is one commission less than the cash the close
        // brings, whether or not a commission is charged now: it is the one
        // paid when the position was opened, which no sale books before the
        // last (a partial sale books only its own). So the results of a
        // position's sales add up to what it made or lost in cash, every
        // commission included, as the player is told and taxed.
        ReclassGain(g, gain - Fee(g, owner), owner, r.name, owner == g.PLAYER ? 1 : notify);
        FuturesUpdate(g, "", slot);
        MarkFuturesToMarket(g, owner);
        SettlementHeadline(g, r, owner, v, price, notify);
        EquityEarnings(g, owner);
      },
      [&] { return record + "  CommodNam$ =" + display + " X& =" + text::Str(owner); }, [&] { return owner; });
}

void FuturesExpiry(GameState& g) {
  PakArray(g);
  const float now = DeliveryStamp(std::ceil(GameMonth(g, g.COCNT)), g.Year);
  bool settled = false;
  for (long i = 1; i <= kLedgerSize;) {
    const std::string& r = std::as_const(g.FuturesLedger)(i);
    const long before = StatedCount(g.FuturesLedger);
    const int32_t owner = r.empty() ? 0 : futures::OwnerOf(r);
    if (r.empty()) {
      ++i;
      continue;
    }
    if (owner == 0 || g.ST(owner) != 1) {
      FuturesUpdate(g, "", static_cast<int32_t>(i));  // a gone owner's position lapses
    } else {
      const futures::Record& rec = futures::RowAt(g, i).record;
      if (DeliveryStamp(rec.month, rec.year) > now) {
        ++i;
        continue;
      }
      SettleFutures(g, static_cast<int32_t>(i), ExpiryNotice(g, owner), 1, 1);
      settled = true;
    }
    if (StatedCount(g.FuturesLedger) >= before) ++i;  // nothing moved into i: go on
  }
  if (settled) PakArray(g);
}

}  // namespace tess
