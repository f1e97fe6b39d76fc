// One step of the whole commodity market: every commodity's move, the carry
// limits with the backwardation headline, the stock-index carry, the month's
// histories of the market series and the price display.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/market_series.h"
#include "reports/history.h"
#include "reports/history_stats.h"
#include "shell/play/headlines.h"
#include "text/strings.h"
#include "trading/commodities.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/moves.h"
#include "trading/commodity_prices.h"

namespace tess {
namespace {

// Prices are never negative, whatever adjusted them from outside.
void PositivePrices(GameState& g) {
  commod::PositiveSpotPrices(g);
  g.BitcoinPrice = std::abs(g.BitcoinPrice);
  g.EthereumPrice = std::abs(g.EthereumPrice);
  if (g.GoldTarget == 0) CommodBands(g);
}

// The market's name as a headline gives it.
std::string FuturesName(const GameState& g, int32_t n) {
  const std::string name = text::LCase(g.CommodName(n));
  return name == "stocks" ? "stock index" : name;
}

// Carries within -25..200, and now and then, late in the quarter, a
// headline on a market in backwardation.
void CarryLimits(GameState& g) {
  std::string headline;
  for (int32_t n = 1; n <= 6; ++n) {
    int16_t& c = g.CommodCarry(n);
    if (c > 200) c = 200;
    if (c <= -25) c = 28;
    if (c < 0 && 5 * commod::Fraction(g) > 4 && g.COCNT > 1350)
      headline = "Unusual 'backwardation' noted in " + FuturesName(g, n) + " futures pricing";
  }
  if (headline.empty()) return;
  g.Headline = headline;
  AddNews(g, 0, 0);
}

// The stock-index carry follows the index's trend and its shock.
void IndexCarry(GameState& g) {
  int32_t c = g.CommodCarry(6);
  const int32_t t = TrendDirection(g, kStockIndexSeries, 6, 1);
  if (t == 0 && g.IndexCrisis == 0) {
    c = g.CommodCarry(3) + 5;
  } else if (g.IndexCrisis > 0) {
    c -= 5;
  } else if (g.IndexCrisis < 0) {
    c += 5;
  } else {
    if (t > 0 && c < 125) c += commod::WholeFrom(g, 20, 50);
    if (t < 0 && c > -5) c -= commod::WholeFrom(g, 10, 20);
  }
  if (c < -30) c = -30;
  g.CommodCarry(6) = static_cast<int16_t>(c);
}

// The month's values of the commodity, coin, rate and index series.
void RecordSeries(GameState& g) {
  for (int32_t n = kOilSeries; n <= kEthereumSeries; ++n) RecordHistory(g, n);
  for (int32_t n = kPrimeSeries; n <= kGdpSeries; ++n) RecordHistory(g, n);
  if (g.StockIndex == 0) g.StockIndex = g.IndexStart;
  RecordHistory(g, kStockIndexSeries);
}

}  // namespace

void MoveCommodities(GameState& g) {
  Trap(g, "MoveCommodities", [&] {
    PositivePrices(g);
    commod::MoveOil(g);
    commod::MoveGold(g);
    commod::MoveSilver(g);
    commod::MoveWheat(g);
    commod::MoveCorn(g);
    CarryLimits(g);
    IndexCarry(g);
    RecordSeries(g);
    ShowCommodPrices(g);
  });
}

}  // namespace tess
