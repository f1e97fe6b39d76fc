#include "market/stock_price.h"

#include <cmath>

#include "core/industry_codes.h"
#include "market/stock_value.h"
#include "market/valuation.h"
#include "market/valuation_receipt.h"
#include "platform/clock.h"
#include "reports/history.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

constexpr double kCollapsePrice = 0.02;

// A fund is priced at 98 % to 102 % of its net worth.
double FundValue(GameState& g) {
  double v = g.NetWorth * 0.01 * (0.98 + 0.04 * g.rng.Rnd());
  if (v < 0.25) v = 0.25;
  if (g.TotalAssets <= 0) v = g.SingleScreen == 1 ? 0.02 : 0.1;
  return v;
}

// Modes 3 and 4: a pending merger offer caps the price, a market
// correction cuts it.
void SetToTarget(GameState& g, int32_t N, double V) {
  const bool fund = g.IndNum(N) == kFundIndustry;
  if (fund && g.NetWorth > 0 && g.PriceMode == 3) V = FundValue(g);
  const double offer = g.MergerPrice.ToDouble();
  if (g.MergerTarget == N && 0.9 * offer < V) {
    V = 0.89 * offer;
  } else if (!fund && g.IndAdjust == 1) {
    V = 0.85 * V;
  }
  g.MktValue(N) = V;
  g.PriceAux = V;
}

// Modes 1 and 2: one step toward a randomised target.
void MoveToward(GameState& g, int32_t N, double O, const StockTarget& target) {
  double V = target.value;
  if (g.IndAdjust == 1 && g.SingleScreen != 1) V = 0.85 * V;
  // A moving price does not fall below 0.50 unless the company is in distress.
  if (V < 0.5 * g.Shares(N) && !target.distressed) V = 0.5 * g.Shares(N);
  g.Seed += g.clock().Now().second;
  if (g.Seed > 32500) g.Seed -= 1000;
  const double T = V * (0.95 + 0.1 * g.rng.Rnd());
  double C = 0;
  if (O > 0) {
    C = PriceChange(g, N, O, T, target.distressed);
    g.MktValue(N) = O + C;
  } else {
    g.MktValue(N) = T;
  }
  g.PriceText2 = ChangeText(C, g.Shares(N));
}

void Quote(GameState& g, int32_t N, bool evaluate_only) {
  const double price = g.MktValue(N) / g.Shares(N);
  g.SharePrice = price;
  g.PriceText = text::Trim(text::Using("############.00", price));
  g.SharePrice = text::RoundUsing(price, 2);  // the text's value, without reading it
  if (g.SharePrice >= kCollapsePrice) return;
  g.SharePrice = kCollapsePrice;
  g.PriceText = "0.02";
  g.PriceText2.clear();
  if (evaluate_only) return;
  // A stock the players hold keeps its count: their shares are shares of it.
  if (PlayerWithStake(g, N) != 0) {
    g.MktValue(N) = kCollapsePrice * g.Shares(N);
    return;
  }
  g.MktValue(N) = kCollapsePrice;
  g.Shares(N) = 1;
}

void PriceStock(GameState& g, int32_t N) {
  if (N < kFirstCorp) return;
  const double O = g.MktValue(N);
  const int32_t mode = g.PriceMode;
  if (g.NoGame == "Y" && mode >= 1 && mode <= 3) {
    CorpInfoItems(g, N);
    g.MktValue(N) = O;
    return;
  }
  if (g.ST(N) != 1) return;
  if (g.Shares(N) == 0) g.Shares(N) = 1;
  if (mode != 0) {
    ValuationReceipt receipt;
    CorpInfoItems(g, N, receipt);
    const StockTarget target = StockTargetValue(g, N, &receipt);
    if (g.PriceMode >= 3) {
      SetToTarget(g, N, target.value);
    } else {
      MoveToward(g, N, O, target);
    }
  }
  const bool evaluate_only = g.PriceMode == 4;
  Quote(g, N, evaluate_only);
  if (evaluate_only) g.MktValue(N) = O;  // the market is left untouched
  if (g.GameLoaded == 1) ChartsInsert(g, N);
  if (g.NoGame == "Y" && g.PriceMode == 0) g.MktValue(N) = O;
}

}  // namespace

double PriceChange(GameState& g, int32_t N, double O, double T, bool distressed) {
  double C = T - O;
  if (g.CredRating(N) > 1) {
    if (g.PriceMode == 1) {
      const bool calm = std::trunc(17 * g.rng.Rnd()) != 1 && !distressed;
      C = calm ? C * 0.1 * g.rng.Rnd() : 0.3 * C;
    } else if (g.PriceMode == 2) {
      C = 0.25 * C;
    }
  }
  if (std::abs(C) > 0.2 * O) C = 0.2 * C;
  if (O / g.Shares(N) <= 12) return C;
  if (N <= kLastBank) {
    if (0.85 * T > O) C = O * (0.02 + 0.09 * g.rng.Rnd());
    if (1.2 * T < O) C = -O * (0.05 + 0.08 * g.rng.Rnd());
    if (3 * g.rng.Rnd() > 2) C = -C;
  } else if (5 * g.rng.Rnd() > 4 && O - C >= kCollapsePrice * g.Shares(N)) {
    // One move in five turns against the run, but never through the whole
    // value: a price far below its target may rise by more than the stock
    // is worth, and that rise turned would collapse the stock (one share
    // outstanding, its holders keeping theirs) though it is worth many
    // times its price.
    C = -C;
  }
  return C;
}

std::string ChangeText(double change, double shares) {
  if (change == 0) return "";
  return (change > 0 ? "_+" : "_") + text::Trim(text::Using("######.00", change / shares));
}

void StockPrice(GameState& g, int32_t N) {
  Trap(g, "StockPrice", [&] { PriceStock(g, N); }, {}, [&] { return N; });
  g.PriceMode = 1;
}

}  // namespace tess
