// Computer strategies that pick operating companies: the trend follower (1),
// the five-industry list (2) and the ten-industry list (4).
#include <array>

#include "core/trading_levels.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "reports/history_stats.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/auto_turn.h"
#include "trading/computer_players.h"

namespace tess::autoplay {
namespace {

using text::RoundHalfEven;

// ---- Trend follower ----

// A holding stays while it is an operating company that is not falling and
// expects a profit.
bool KeepsTrend(GameState& g, int32_t c) {
  return g.IndNum(c) >= 3 && g.IndNum(c) <= 69 && TrendRun(g, c) >= 0 && g.ProjEarn(c) > 0;
}

void SellFallers(const Turn& t) {
  GameState& g = t.g;
  // The count is taken once for the whole loop; TrendFollower runs PakArray only after all sales
  // are done.
  const int32_t count = Holdings(g, t.p);
  for (int32_t k = 1; k <= count; ++k) {
    const int32_t c = g.HoldCorp(k, t.p);
    if (c < kFirstCorp) continue;
    if (!KeepsTrend(g, c) && AutoStockSale(g, t.p, c, g.HoldShares(k, t.p)) != 0) {
      // Each sale overwrites the headline, so the single AddNews after the loop posts the last
      // one.
      g.Headline = g.CurPlayerName + " disposes of investment in " + g.Sym(c) + " stock";
      if (2 * g.rng.Rnd() > 1) g.Headline = text::Replace(g.Headline, "disposes of", "cashes out of");
    }
    // The richest of the big traders lets the rest of its holdings ride.
    if (g.TradingLevel(t.p) >= kFuturesLevel && t.richest == t.p) break;
  }
  if (count == 0) return;
  // Tax is prepaid before TrendFollower works out its amount per purchase, so that amount is based
  // on the cash left after tax.
  AutoPrepayTax(t);
  AddNews(g, 0, 0);
}

bool RisingCandidate(const Turn& t, int32_t c) {
  GameState& g = t.g;
  // The plain field tests come first, so the rating and control calculations run only for
  // companies with a rising run of at least 3.
  if (g.ST(c) != 1 || g.IndNum(c) == 70 || g.ProjEarn(c) <= 0 || TrendRun(g, c) < 3) return false;
  const int32_t rating = StockRatingLine(g, c);
  if (rating < 1 || rating > 2 || HoldingSlot(g, t.p, c) != 0) return false;
  // CorpControl has to run before PublicPct is read; at least 15% must be in public hands.
  CorpControl(g, c);
  return g.PublicPct >= 15;
}

// Up to 999 draws for one new position; false when none was bought.
bool BuyRisingStock(const Turn& t, double amount) {
  GameState& g = t.g;
  for (int draw = 1; draw <= 999; ++draw) {
    const auto c = static_cast<int32_t>(g.rng.Range(131, 1500));
    if (!RisingCandidate(t, c)) continue;
    if (AutoStockBuy(g, t.p, c, SharesFor(g, amount, c, false)) == 0) continue;
    // The headline is only set here; TrendFollower posts it after its buying loop. About half the
    // time "takes position" turns into "initiates position".
    g.Headline = g.CurPlayerName + " takes position in shares of " + g.Sym(c);
    if (2 * g.rng.Rnd() > 1) g.Headline = text::Replace(g.Headline, "takes po", "initiates po");
    return true;
  }
  return false;
}

// ---- Industry lists ----

// The list's industry for the present holding count; 0 none.
int32_t FiveListIndustry(const GameState& g, int32_t held) {
  static constexpr std::array<int32_t, 5> kList{4, 14, 39, 61, 26};
  // The holding count is the index into the list, so each new position moves on to the next
  // industry: none held gives 4, one held gives 14. The bound also protects the array access.
  if (held < 0 || held >= 5) return 0;
  const bool first_year = g.Year == g.StartYear;
  // The second purchase waits for the fourth quarter of the first year and the third for the
  // second year. The 0 returned while waiting ends the turn without rebalancing, as fewer than
  // five are held.
  if ((held == 1 && first_year && g.Quarter < 4) || (held == 2 && first_year)) return 0;
  return kList[held];
}

int32_t TenListIndustry(const GameState& g, int32_t held) {
  static constexpr std::array<int32_t, 10> kList{17, 32, 56, 28, 64, 27, 62, 34, 55, 29};
  if (held < 0 || held >= 10) return 0;
  const bool first_quarter = g.Year == g.StartYear && g.Quarter < 2;
  // The first position may be bought at once, but the second and third wait until the first
  // quarter is over.
  if ((held == 1 || held == 2) && first_quarter) return 0;
  return kList[held];
}

// With more than three holdings, the first falling long position other than
// the one just bought goes.
TurnEnd SellFirstFaller(const Turn& t, int32_t bought) {
  GameState& g = t.g;
  // Holdings are counted after the purchase, so the stock just bought counts towards the more than
  // three needed for a sale.
  const int32_t count = Holdings(g, t.p);
  if (count <= 3) return TurnEnd::kBlockDone;
  for (int32_t k = 1; k <= count; ++k) {
    const int32_t c = g.HoldCorp(k, t.p);
    if (c < kFirstCorp || g.ST(c) != 1 || c == bought || TrendRun(g, c) >= 0 || g.HoldShares(k, t.p) <= 0)
      continue;
    // Only the first match is tried; if its sale fails, no later slot is looked at.
    return SellAllAndPost(t, c) ? TurnEnd::kFinish : TurnEnd::kBlockDone;
  }
  return TurnEnd::kBlockDone;
}

// Rebalances when the list is used up, and finishes the turn.
TurnEnd ListExhausted(Turn& t, int32_t full) {
  // kAtOnce must be passed on, because the caller then skips the loan payment from cash. Any other
  // result of the rebalancing becomes kFinish.
  if (Holdings(t.g, t.p) >= full && AutoRebalance(t) == TurnEnd::kAtOnce) return TurnEnd::kAtOnce;
  return TurnEnd::kFinish;
}

}  // namespace

TurnEnd TrendFollower(Turn& t) {
  GameState& g = t.g;
  SellFallers(t);
  PakArray(g);
  int32_t target = 3;
  // The amount is fixed before the first purchase, so all positions get the same sum: 90000 in
  // cash gives 29700 for each, or 18000 when the target is five.
  double amount = RoundHalfEven(0.33_sgl * g.Cash(t.p));
  if (g.TradingLevel(t.p) >= kFuturesLevel) {
    // Above this worth, the richest of the big traders only sells and buys nothing new.
    if (t.richest == t.p && t.richest_worth > 1000000.0 * g.ExchRate) return TurnEnd::kFinish;
    target = 5;
    amount = RoundHalfEven(0.2_sgl * g.Cash(t.p));
  }
  // Holdings are read again after each purchase; the first search without a purchase ends the
  // turn.
  while (Holdings(g, t.p) < target)
    if (!BuyRisingStock(t, amount)) return TurnEnd::kFinish;
  AddNews(g, 0, 0);
  return TurnEnd::kFinish;
}

TurnEnd FiveIndustries(Turn& t) {
  GameState& g = t.g;
  const int32_t held = Holdings(g, t.p);
  const int32_t industry = FiveListIndustry(g, held);
  if (industry == 0) return ListExhausted(t, 5);
  const int32_t c = AutoPickIndustryStock(g, industry);
  const double amount = RoundHalfEven(0.35_sgl * g.Cash(t.p));
  if (c < kFirstCorp || BoughtThisQuarter(t) || g.Cash(t.p) < 500.0 * g.ExchRate) return TurnEnd::kFinish;
  int32_t bought = 0;
  const int64_t shares = SharesFor(g, amount, c, false);
  if (shares >= 5 && AutoStockBuy(g, t.p, c, shares) != 0) {
    bought = c;
    // The stamp is set only when a new position was added; adding to a stock already held leaves
    // the quarter open for another purchase.
    if (Holdings(g, t.p) > held) SetBuyStamp(t);
    AddNews(g, c, 0);
  }
  return SellFirstFaller(t, bought);
}

TurnEnd TenIndustries(Turn& t) {
  GameState& g = t.g;
  const int32_t industry = TenListIndustry(g, Holdings(g, t.p));
  if (industry == 0) return ListExhausted(t, 10);
  const int32_t c = AutoPickIndustryStock(g, industry);
  double amount = RoundHalfEven(6000.0 * g.ExchRate);
  if (c < kFirstCorp || BoughtThisQuarter(t)) return TurnEnd::kFinish;
  // A reserve of 10 x ExchRate is held back. At a rate of 1, cash of 5000 leaves 4990, which at a
  // price of 50 buys 99 whole shares.
  const double spendable = g.Cash(t.p) - 10.0 * g.ExchRate;
  if (spendable < amount) amount = RoundHalfEven(spendable);
  const int64_t shares = SharesFor(g, amount, c, false);
  // This also stops a purchase when cash is below the reserve, since the amount and the share
  // count are then negative.
  if (shares < 20) return TurnEnd::kBlockDone;
  if (BuyAndPost(t, c, shares)) SetBuyStamp(t);
  return TurnEnd::kBlockDone;
}

}  // namespace tess::autoplay
