// The stock funds' portfolios (1586..1600): spare cash buys a new holding of
// the fund's sectors, holdings that no longer fit are sold, a full table
// gives up a holding, and a cash-rich fund adds a point to its positions.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/finance/corporate_services.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "shell/calendar.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities/draws.h"
#include "trading/funds.h"
#include "trading/funds/fund_slots.h"
#include "trading/market_steps.h"

namespace tess {
namespace {

using funds::ActiveFund;
using funds::kCommodityFund;
using funds::kFirstStockFund;

int32_t Holdings(const GameState& g, int32_t F) { return g.HoldCorp(0, F); }

double Positive(double v) { return v > 0 ? v : 0; }

// Cash the fund may invest: the period's income and the extraordinary gains
// stay for the distribution. CorpInfoItems(F) must have run just before.
double SpareCash(const GameState& g, int32_t F) {
  return g.Cash(F) - Positive(static_cast<double>(g.XORD(F))) - Positive(g.PL(F) + g.DV2(F));
}

// The percentage points of S that the budget buys: 2..10 as drawn, an
// offer of 11..35 points cut to 6..10, anything else refused (0).
// The points are counted before they are made a whole number: a budget far
// beyond the company's value gives more than 32 bits hold.
int32_t PointsFor(GameState& g, double budget, int32_t S) {
  const double n = text::RoundHalfEven(budget / g.MktValue(S));
  if (!(n >= 2 && n <= 35)) return 0;
  return n > 10 ? 5 + commod::WholeFrom(g, 1, 5) : static_cast<int32_t>(n);
}

void BuyNewHolding(GameState& g, int32_t F) {
  CorpInfoItems(g, F);
  if (F == kCommodityFund && g.FuturesUnreal != 0) return;
  const double spare = SpareCash(g, F);
  if (spare < 0.4 * g.StockPortVal || g.TotalDebt > 0.1 * g.Cash(F)) return;
  const double budget = 0.2 * g.Cash(F);
  for (int draw = 1; draw <= 4; ++draw) {
    const int32_t S = PickFundStock(g, F, 0);
    if (S <= kMaxPlayers) return;
    if (g.MktValue(S) <= 0) continue;
    const int32_t n = PointsFor(g, budget, S);
    if (n == 0) continue;
    g.PassVal1 = n;
    BuyStock(g, F, S);
    return;
  }
}

void AddsHeadline(GameState& g, int32_t F, int32_t count, double spent) {
  const std::string fund = "Exchange-Traded Fund " + g.Sym(F);
  if (2 * commod::Fraction(g) > 1) {
    g.Headline = fund + " commits " + text::Trim(g.CurrencySym) +
                 text::Trim(text::Using("* ###,", text::RoundHalfEven(spent))) + " " + g.UnitLetter +
                 ". of its cash to stocks";
  } else {
    g.Headline = fund + " adds to its holdings in" + NumberWord(g, count, 0, 0) + (count == 1 ? " stock" : " stocks");
  }
  AddNews(g, F, 0);
}

// One point more of each holding that is neither the largest, nor above 9
// percent, nor too dear for the cash left, while the cash stays above half
// of what it was.
int32_t AddPoints(GameState& g, int32_t F, double reserve) {
  const int32_t largest = LargestHolding(g, F);
  const double start = g.Cash(F);
  int32_t count = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const double free = g.Cash(F) - 1.1 * reserve - Positive(static_cast<double>(g.XORD(F)));
    if (free < 0.5 * start) break;
    const int32_t c = g.HoldCorp(k, F);
    if (c <= kMaxPlayers || c == largest || g.HoldShares(k, F) > 9 || g.MktValue(c) > 0.35 * g.Cash(F)) continue;
    g.PassVal1 = 1;
    g.PassVal2 = 2;
    BuyStock(g, F, c);
    ++count;
  }
  if (count > 0) AddsHeadline(g, F, count, start - g.Cash(F));
  return count;
}

}  // namespace

void ETFBuyStocks(GameState& g) {
  Trap(
      g, "SUB ETFBuyStocks",
      [&] {
        for (int32_t F = kFirstStockFund; F <= kMaxEntity; ++F)
          if (ActiveFund(g, F) && Holdings(g, F) <= 12) BuyNewHolding(g, F);
      },
      nullptr, [&] { return g.COCNT; });
}

void ETFSellMisfit(GameState& g, int32_t F) {
  Trap(
      g, "SUB ETFSellMisfit",
      [&] {
        if (F < kFirstStockFund || F > kMaxEntity || !ActiveFund(g, F)) return;
        for (int32_t k = 1; k <= kHoldSlots; ++k) {
          const int32_t c = g.HoldCorp(k, F);
          const int64_t pct = g.HoldShares(k, F);
          if (c <= kMaxPlayers || pct <= 0 || g.IndNum(c) == kHoldingIndustry) continue;
          if (PickFundStock(g, F, c) != 0) continue;
          g.PassVal1 = F;
          g.PassVal2 = static_cast<double>(pct);
          g.PassVal3 = 2;
          SellOff(g, c);
          return;
        }
      },
      nullptr, [F] { return F; });
}

void ETFDropHolding(GameState& g) {
  Trap(
      g, "SUB ETFDropHolding",
      [&] {
        for (int32_t F = kFirstStockFund; F <= kMaxEntity; ++F) {
          if (!ActiveFund(g, F) || Holdings(g, F) != kHoldSlots) continue;
          int32_t c = g.HoldCorp(commod::WholeFrom(g, 1, 14), F);
          if (c > kMaxPlayers && StockRatingLine(g, c) < 3) c = SmallestHolding(g, F);
          if (c > kMaxPlayers) SellStake(g, F, c);
        }
      },
      nullptr, [&] { return g.COCNT; });
}

int32_t ETFAddToPositions(GameState& g, int32_t fund, double amount) {
  int32_t bought = 0;
  Trap(
      g, "FUNCTION ETFAddToPositions",
      [&] {
        if (fund < kFirstStockFund || fund > kMaxEntity || g.ST(fund) != 1 || Holdings(g, fund) < 11) return;
        bought = AddPoints(g, fund, amount) > 0 ? 1 : 0;
      },
      nullptr, [fund] { return fund; });
  return bought;
}

// The holding worth least (percentage held times the company's market
// value), once all 15 slots are used.
int32_t SmallestHolding(GameState& g, int32_t entity) {
  if (entity <= kMaxPlayers || entity > kMaxEntity || g.ST(entity) != 1) return 0;
  if (g.HoldCorp(0, entity) < kHoldSlots) return 0;
  int32_t smallest = 0;
  double least = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t c = g.HoldCorp(k, entity);
    if (c < 1) continue;
    const double value = static_cast<double>(g.HoldShares(k, entity)) * g.MktValue(c);
    if (value <= 0 || (smallest != 0 && value >= least)) continue;
    smallest = c;
    least = value;
  }
  return smallest;
}

}  // namespace tess
